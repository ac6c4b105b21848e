// quellix-make-samples: writes plausible daily log files of a solar-thermal controller, so the viewer can be tried,
// tested and benchmarked without a real data logger.

#include "Error.h"
#include "Product.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>

namespace {

constexpr char usageText[] =
    "Usage: quellix-make-samples [OPTION]... OUTPUT_FOLDER FIRST_DATE DAYS\n"
    "Writes one plausible log file of a solar-thermal controller for each of DAYS days from\n"
    "FIRST_DATE (yyyy-mm-dd) on, so that the viewer can be tried, tested and benchmarked without a\n"
    "data logger.\n"
    "\n"
    "Options:\n"
    "  --layout flat|nested        OUTPUT_FOLDER/yyyymmdd.csv (flat, the default) or\n"
    "                              OUTPUT_FOLDER/yyyy/mm/yyyymmdd.csv (nested)\n"
    "  --interval MINUTES          minutes between records, 1 to 1440 (default 1)\n"
    "  --style dayfirst|yearfirst  timestamps like 15.05.2008 00:05 (dayfirst, the default) or\n"
    "                              2008-05-15 00:05 (yearfirst)\n"
    "  --seed N                    the same seed gives the same files (default 1)\n"
    "  --help                      print this help and exit\n"
    "  --version                   print the version and exit\n";

// Every day is simulated for all 1440 minutes, whatever the record interval; the interval check
// and the fault window are bounded by it too.
constexpr int minutesPerDay = 1440;

enum class Layout
{
    Flat,
    Nested
};

enum class Style
{
    DayFirst,
    YearFirst
};

// Filled only by parseArguments, whose checks leave interval in 1 to 1440, days at 1 or more and
// every date in a four-digit year before makeSamples reads it.
struct Options
{
    Layout layout = Layout::Flat;
    int interval = 1;
    Style style = Style::DayFirst;
    std::uint64_t seed = 1;
    QString outputFolder;
    QDate firstDate;
    int days = 0;
};

// splitmix64: the standard distributions may differ between libraries, and a seed must give the same files
// everywhere.
class Random
{
public:
    // The same seed yields the same sequence of uniform() values; each draw advances the state
    // exactly once.
    explicit Random(std::uint64_t seed) : state(seed) {}

    // Adds a fixed step to the state, scrambles a copy with shifts and multiplications, and keeps
    // the top 53 bits; times 2^-53 these fill a double exactly, so the result lies in [0, 1) and
    // is never 1.
    double uniform() // [0, 1)
    {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return double(z >> 11) * 0x1.0p-53;
    }

    double symmetric() { return 2.0 * uniform() - 1.0; } // [-1, 1)
    // Half-open like uniform(); startDay truncates it with int(), so between(8, 14) gives whole
    // minutes 8 to 13.
    double between(double low, double high) { return low + (high - low) * uniform(); }

private:
    std::uint64_t state;
};

// What the controller's sensors and outputs show at one minute.
struct Sample
{
    double collector = 0;  // T1
    double tankBottom = 0; // T2
    double tankTop = 0;    // T3
    double outdoor = 0;    // T4
    bool outdoorFault = false;
    double flow = 0;           // l/min
    double power = 0;          // kW
    bool pump = false;         // R1
    bool afterheating = false; // R2
};

struct HotWaterDraw
{
    int start = 0; // minute of the day
    int minutes = 0;
    double litresPerMinute = 0;
};

// A collector loop charging a two-layer store through a heat exchanger at the bottom, with hot water drawn from the
// top, a boiler that reheats the top in the morning when the sun has not done it, and the controller's
// differential switching of the collector pump. Simulated minute by minute, so the record interval does not change
// the curves of a seed.
class SolarPlant
{
public:
    // The store and collector start from the first date's season: at midsummer (season 1) the top
    // is 55 °C and the bottom 43 °C, at midwinter 39 °C and 27 °C, and the collector 18 °C or 0
    // °C.
    SolarPlant(std::uint64_t seed, QDate firstDate) : random(seed)
    {
        const double season = seasonOf(firstDate);
        tankTop = 47.0 + 8.0 * season;
        tankBottom = tankTop - 12.0;
        collector = 9.0 + 9.0 * season;
        outdoor = collector;
    }

    // Must run before a day's first step: it redraws the day's weather, draws and fault window,
    // while the temperatures carry over from the day before.
    void startDay(QDate date)
    {
        const double season = seasonOf(date);
        // Day length runs from 7.8 h at midwinter to 16.2 h at midsummer, and the peak sun from
        // 0.5 to 1.
        dayLength = 12.0 + 4.2 * season;
        sunPeak = 0.75 + 0.25 * season;
        // Weather tends to last a few days.
        cloudiness = 0.5 * cloudiness + 0.5 * 0.9 * std::pow(random.uniform(), 1.5);
        // Keeps 60% of yesterday's offset plus up to ±2.5 K of new, so warm and cold spells last
        // too; it shifts only the outdoor mean.
        weatherOffset = 0.6 * weatherOffset + 2.5 * random.symmetric();
        outdoorMean = 9.0 + 9.0 * std::sin(2.0 * std::numbers::pi * (date.dayOfYear() - 110) / 365.25) + weatherOffset;
        // A clear day swings 7 K around the mean; at the cloudiest, 0.9, the swing is 2.95 K.
        outdoorSwing = 2.5 + 4.5 * (1.0 - cloudiness);

        // A morning shower starting 6:00 to 7:30 for 8 to 13 minutes, a short noon draw at a fixed
        // 5 l/min, and an evening draw starting 18:30 to 21:30.
        draws[0] = {int(random.between(6.0 * 60, 7.5 * 60)), int(random.between(8, 14)), random.between(7, 9)};
        draws[1] = {int(random.between(12.0 * 60, 13.0 * 60)), int(random.between(3, 8)), 5.0};
        draws[2] = {int(random.between(18.5 * 60, 21.5 * 60)), int(random.between(12, 24)), random.between(7, 9)};

        // A loose contact of the outdoor sensor now and then.
        faultStart = -1;
        faultMinutes = 0;
        // About three days in ten get a fault. A start below 1410 and a length under 30 keep it
        // inside the day; with no fault, start -1 and length 0 match no minute.
        if (random.uniform() < 0.3) {
            faultStart = int(random.between(0, minutesPerDay - 30));
            faultMinutes = int(random.between(10, 30));
        }
    }

    // Advances one minute in a fixed order: weather, collector, pump switching, solar charge,
    // boiler, draws, layer mixing, losses, then the readings. Each call draws random numbers, so a
    // seed repeats only if every minute from 0 to 1439 is stepped.
    Sample step(int minute)
    {
        const double hour = minute / 60.0;
        // Stays within 0 to 1: sunPeak and sunHeight are at most 1, and the cover is at most 0.95.
        const double irradiance = sunPeak * sunHeight(hour) * (1.0 - cloudCover());
        // Warmest at 15:00 and coldest at 3:00, swinging outdoorSwing either side of the day's
        // mean.
        outdoor = outdoorMean + outdoorSwing * std::cos(2.0 * std::numbers::pi * (hour - 15.0) / 24.0);

        // With the pump running the collector stays a few kelvin above the store; idle it heats up in the sun and
        // cools a little below the air at night.
        const double collectorTarget = pump ? tankBottom + 0.5 + 8.0 * irradiance : outdoor - 1.0 + 72.0 * irradiance;
        // A first-order lag: a running pump closes a quarter of the gap each minute, an idle one
        // 8%.
        collector += (collectorTarget - collector) * (pump ? 0.25 : 0.08);

        // Hysteresis: on above 7 K of difference, off below 3 K, so the pump does not toggle every
        // minute; at the 75 °C limit it stops charging either way.
        if (!pump && collector - tankBottom > switchOnDifference && tankBottom < storeLimit)
            pump = true;
        else if (pump && (collector - tankBottom < switchOffDifference || tankBottom >= storeLimit))
            pump = false;

        double flow = 0;
        double power = 0;
        if (pump) {
            flow = std::clamp(8.0 + 3.5 * irradiance + 0.3 * random.symmetric(), 6.0, 12.0);
            // l/min divided by 60 is about kg/s, which times 4.19 kJ/(kg K) and the difference in
            // K gives kW: 9 l/min at 5 K is 0.15 × 4.19 × 5 ≈ 3.1 kW.
            power = std::max(0.0, flow / 60.0 * waterHeat * (collector - tankBottom));
            // A minute's 60 × power kJ warms the 1676 kJ/K bottom layer; 3.1 kW raises it about
            // 0.11 K.
            tankBottom += power * 60.0 / layerCapacity;
        }

        // The boiler may run only from 5:30 to 8:00, holding the top between 45 and 52 °C; outside
        // that window it is off.
        const bool morning = minute >= 5 * 60 + 30 && minute < 8 * 60;
        if (!morning || tankTop >= 52.0)
            afterheating = false;
        else if (tankTop < 45.0)
            afterheating = true;
        // 8 kW for a minute is 480 kJ, about 0.29 K on the top layer.
        if (afterheating)
            tankTop += boilerPower * 60.0 / layerCapacity;

        for (const HotWaterDraw& draw : draws) {
            if (minute >= draw.start && minute < draw.start + draw.minutes) {
                // 8 l/min replaces 2% of a 400 l layer a minute: the top mixes toward the bottom,
                // the bottom toward 12 °C cold water.
                const double share = draw.litresPerMinute / layerLitres;
                tankTop += (tankBottom - tankTop) * share;
                tankBottom += (coldWater - tankBottom) * share;
            }
        }

        // Warmer water below rises at once; otherwise the layers exchange heat only slowly.
        if (tankBottom > tankTop)
            tankTop = tankBottom = (tankTop + tankBottom) / 2.0;
        else {
            // Only 0.03% of the difference a minute: at 20 K apart, 0.006 K moves from top to
            // bottom.
            const double exchange = 0.0003 * (tankTop - tankBottom);
            tankTop -= exchange;
            tankBottom += exchange;
        }
        // Each layer loses 0.006% of its excess over 18 °C a minute, about 0.0025 K at 60 °C.
        tankTop -= heatLoss * (tankTop - roomTemperature);
        tankBottom -= heatLoss * (tankBottom - roomTemperature);

        Sample sample;
        // Noise of ±0.1 K goes only into the readings, not into the state, so it does not
        // accumulate.
        sample.collector = collector + sensorNoise();
        sample.tankBottom = tankBottom + sensorNoise();
        sample.tankTop = tankTop + sensorNoise();
        sample.outdoor = outdoor + sensorNoise();
        // The fault only marks the reading; the simulated outdoor temperature runs on.
        sample.outdoorFault = minute >= faultStart && minute < faultStart + faultMinutes;
        sample.flow = flow;
        sample.power = power;
        sample.pump = pump;
        sample.afterheating = afterheating;
        return sample;
    }

private:
    static constexpr double waterHeat = 4.19; // kJ/(kg K)
    static constexpr double layerLitres = 400.0;
    // 1676 kJ/K, the heat to warm one 400 l layer by 1 K, taking a litre as a kilogram.
    static constexpr double layerCapacity = layerLitres * waterHeat; // kJ/K
    static constexpr double boilerPower = 8.0;                       // kW
    static constexpr double coldWater = 12.0;
    static constexpr double roomTemperature = 18.0;
    static constexpr double heatLoss = 6e-5; // share of the difference to the room lost per minute
    static constexpr double switchOnDifference = 7.0;
    static constexpr double switchOffDifference = 3.0;
    static constexpr double storeLimit = 75.0;
    // Sunrise and sunset lie half the day length either side of 12:45.
    static constexpr double solarNoon = 12.75;

    // -1 at midwinter, 0 at the equinoxes, 1 at midsummer.
    static double seasonOf(QDate date) { return std::sin(2.0 * std::numbers::pi * (date.dayOfYear() - 80) / 365.25); }

    // Zero outside daylight; within it a sine arch raised to 1.2, which narrows it. With a 12 h
    // day the sun rises at 6.75 h, and at 12.75 h the value is 1.
    double sunHeight(double hour) const
    {
        const double sinceSunrise = hour - (solarNoon - dayLength / 2.0);
        if (sinceSunrise <= 0.0 || sinceSunrise >= dayLength)
            return 0.0;
        return std::pow(std::sin(std::numbers::pi * sinceSunrise / dayLength), 1.2);
    }

    // Changes cloudDrift on each call: it keeps 95% and adds up to ±0.27, so it stays within ±5.4.
    // Cloudier days vary more, and the clamp at 0.95 leaves some sun through.
    double cloudCover()
    {
        cloudDrift = 0.95 * cloudDrift + 0.27 * random.symmetric();
        return std::clamp(cloudiness + (0.15 + 0.4 * cloudiness) * cloudDrift, 0.0, 0.95);
    }

    double sensorNoise() { return 0.1 * random.symmetric(); }

    Random random;
    // The noise-free state, carried from minute to minute and across days.
    double collector = 0;
    double tankBottom = 0;
    double tankTop = 0;
    double outdoor = 0;
    bool pump = false;
    bool afterheating = false;

    // Set again by each startDay.
    double dayLength = 12.0; // hours
    double sunPeak = 1.0;
    double cloudiness = 0.3;
    double cloudDrift = 0.0;
    double weatherOffset = 0.0;
    double outdoorMean = 10.0;
    double outdoorSwing = 4.0;
    HotWaterDraw draws[3];
    int faultStart = -1;
    int faultMinutes = 0;
};

// 24 chars hold any 64-bit long, whose longest form with sign is 20, and to_chars writes no locale
// separators.
void appendNumber(std::string& out, long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// Expects 0 to 99; only hours 0 to 23 and minutes 0 to 59 are passed.
void appendTwoDigits(std::string& out, int value)
{
    out += char('0' + value / 10);
    out += char('0' + value % 10);
}

// One decimal with a decimal comma, as the controller writes them.
void appendValue(std::string& out, double value)
{
    // Rounds to tenths first: -3.14 gives -31 and is written "-3,1"; -0.04 rounds to 0 and is
    // written "0,0", without a minus.
    long tenths = std::lround(value * 10.0);
    if (tenths < 0) {
        out += '-';
        tenths = -tenths;
    }
    appendNumber(out, tenths / 10);
    out += ',';
    out += char('0' + tenths % 10);
}

std::string headerLine(Style style)
{
    // The files are Windows-1252: the degree sign is the single byte 0xB0.
    std::string line = style == Style::DayFirst ? "dd.mm.yy hh:mm" : "DATE & TIME";
    for (const char* sensor : {"T1", "T2", "T3", "T4", "T5", "T6", "Tds"}) {
        line += ';';
        line += sensor;
        // The literal is split because "\xB0C" would read C as a further hex digit.
        line += "[\xB0"
                "C]";
    }
    line += ";V'[l/min];P[kW];R1[%];R2[%];R3[%];R![%]\r\n";
    return line;
}

// Writes 14 fields in header order: timestamp, seven temperatures, flow, power and four outputs,
// ended by CRLF like the header.
void appendRecord(std::string& out, const std::string& datePrefix, int minute, const Sample& sample)
{
    out += datePrefix;
    appendTwoDigits(out, minute / 60);
    out += ':';
    appendTwoDigits(out, minute % 60);
    for (double temperature : {sample.collector, sample.tankBottom, sample.tankTop}) {
        out += ';';
        appendValue(out, temperature);
    }
    out += ';';
    if (sample.outdoorFault)
        out += "Err";
    else
        appendValue(out, sample.outdoor);
    out += ";;;;"; // T5, T6 and Tds are not connected
    appendValue(out, sample.flow);
    out += ';';
    appendValue(out, sample.power);
    out += sample.pump ? ";100" : ";0";
    out += sample.afterheating ? ";100" : ";0";
    out += ";0";                                        // R3 is not used
    out += sample.outdoorFault ? ";100\r\n" : ";0\r\n"; // the fault output follows the sensor fault
}

// The trailing space lets appendRecord put hh:mm right after it, as in "15.05.2008 00:05".
std::string datePrefix(QDate date, Style style)
{
    const QString format = style == Style::DayFirst ? QStringLiteral("dd.MM.yyyy ") : QStringLiteral("yyyy-MM-dd ");
    return date.toString(format).toStdString();
}

// Nested layout for 15 May 2008 gives OUTPUT_FOLDER/2008/05/20080515.csv.
QString dayFilePath(const Options& options, QDate date)
{
    QString folder = options.outputFolder;
    if (options.layout == Layout::Nested)
        folder = QDir(folder).filePath(date.toString(QStringLiteral("yyyy/MM")));
    return QDir(folder).filePath(date.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".csv"));
}

bool writeFile(const QString& path, const std::string& content)
{
    // Creates the year and month folders of the nested layout; an existing file is overwritten.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto size = qint64(content.size());
    // A short write or a failed flush counts as failure, so a full disk is reported.
    return file.write(content.data(), size) == size && file.flush();
}

void printToStderr(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

// Returns the options, or nothing after telling what is wrong.
std::optional<Options> parseArguments(const QStringList& arguments)
{
    // No descriptions: the help comes from usageText, answered before parsing.
    QCommandLineParser parser;
    const QCommandLineOption layoutOption(QStringLiteral("layout"), QString(), QStringLiteral("flat|nested"));
    const QCommandLineOption intervalOption(QStringLiteral("interval"), QString(), QStringLiteral("MINUTES"));
    const QCommandLineOption styleOption(QStringLiteral("style"), QString(), QStringLiteral("dayfirst|yearfirst"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    parser.addOptions({layoutOption, intervalOption, styleOption, seedOption});

    const auto fail = [](const QString& reason) {
        printToStderr(QStringLiteral("quellix-make-samples: ") + reason + u'\n');
        return std::nullopt;
    };
    // Unknown options and options missing their value fail here with the parser's own message.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 3)
        return fail(QStringLiteral("expected OUTPUT_FOLDER FIRST_DATE DAYS"));

    Options options;
    const QString layout = parser.value(layoutOption);
    // An empty value means the option was not given, so the default stays.
    if (layout == u"nested")
        options.layout = Layout::Nested;
    else if (!layout.isEmpty() && layout != u"flat")
        return fail(QStringLiteral("unknown layout: ") + layout);

    const QString style = parser.value(styleOption);
    if (style == u"yearfirst")
        options.style = Style::YearFirst;
    else if (!style.isEmpty() && style != u"dayfirst")
        return fail(QStringLiteral("unknown style: ") + style);

    // Stays true when an option is absent, so only a given value can fail its check.
    bool ok = true;
    if (parser.isSet(intervalOption))
        options.interval = parser.value(intervalOption).toInt(&ok);
    if (!ok || options.interval < 1 || options.interval > minutesPerDay)
        return fail(QStringLiteral("the interval must be 1 to 1440 minutes"));

    if (parser.isSet(seedOption))
        options.seed = parser.value(seedOption).toULongLong(&ok);
    if (!ok)
        return fail(QStringLiteral("the seed must be a whole number of 0 or more"));

    options.outputFolder = positional[0];
    options.firstDate = QDate::fromString(positional[1], QStringLiteral("yyyy-MM-dd"));
    if (!options.firstDate.isValid())
        return fail(QStringLiteral("not a date of the form yyyy-mm-dd: ") + positional[1]);
    options.days = positional[2].toInt(&ok);
    if (!ok || options.days < 1)
        return fail(QStringLiteral("DAYS must be a whole number of 1 or more"));
    // File names and timestamps need four-digit years.
    if (options.firstDate.year() < 1000 || options.firstDate.addDays(options.days - 1).year() > 9999)
        return fail(QStringLiteral("the days must lie in the years 1000 to 9999"));
    return options;
}

// The files, or exit status 1 with the reason when one cannot be written.
int makeSamples(const Options& options)
{
    // One plant for all days, so temperatures and weather carry on from day to day.
    const std::string header = headerLine(options.style);
    SolarPlant plant(options.seed, options.firstDate);
    std::string content;
    for (int day = 0; day < options.days; ++day) {
        const QDate date = options.firstDate.addDays(day);
        const std::string prefix = datePrefix(date, options.style);
        content.assign(header);
        // The buffer is reused each day; the reserve allows 64 bytes a record: interval 1 gives
        // 1441 × 64 ≈ 92 KB, interval 60 gives 25 × 64.
        content.reserve(header.size() + std::size_t(minutesPerDay / options.interval + 1) * 64);
        plant.startDay(date);
        // Every minute is stepped; only multiples of the interval are written, so interval 15
        // writes 0:00 to 23:45, 96 records.
        for (int minute = 0; minute < minutesPerDay; ++minute) {
            const Sample sample = plant.step(minute);
            if (minute % options.interval == 0)
                appendRecord(content, prefix, minute, sample);
        }
        const QString path = dayFilePath(options, date);
        // Stops at the first failure; the files of the days before stay written.
        if (!writeFile(path, content)) {
            printToStderr(QStringLiteral("quellix-make-samples: cannot write ") + QDir::toNativeSeparators(path) +
                          u'\n');
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before QCoreApplication exists and before any argument is checked.
    if (AnswerHelpOrVersion(argc, argv, "quellix-make-samples", usageText))
        return 0;
    // Every exception ends here, with a message and exit status 1, never in std::terminate.
    try {
        QCoreApplication application(argc, argv);
        const std::optional<Options> options = parseArguments(QCoreApplication::arguments());
        // parseArguments has already printed the reason; the usage follows, with exit status 2.
        if (!options) {
            std::fputs(usageText, stderr);
            return 2;
        }
        return makeSamples(*options);
    } catch (...) {
        // English, since this tool has no language option.
        printToStderr(QStringLiteral("quellix-make-samples: ") +
                      ErrorOfCurrentException().Message(TLanguage(RowEnglish)) + u'\n');
        return 1;
    }
}
