#include "LogFile.h"

#include "Conversion.h"
#include "Day.h"
#include "Error.h"
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void raise(TTextEntry entry)
{
    throw TError(GetText(entry));
}

[[noreturn]] void raiseOpenFileError(const QString& path)
{
    throw TError(GetText(TxtMsgOpenFileError) + QStringLiteral("\n\n") + QFileInfo(path).fileName());
}

QString translatedUnit(const QString& unit, bool& powerInWatts)
{
    if (unit == u"[W]") {
        powerInWatts = true;
        return QStringLiteral("[kW]");
    }
    if (unit == u"[C]")
        return QStringLiteral("[°C]");
    if (unit == u"[F]")
        return QStringLiteral("[°F]");
    return unit;
}

std::string_view withoutByteOrderMark(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return bytes;
}

// The first field, then the thirteen value columns in channel order.
constexpr int headerFieldCount = 1 + ColumnChannelCount;

} // namespace

TLogLines::TLogLines(QByteArray bytes) : text(std::move(bytes))
{
    const std::string_view rest = withoutByteOrderMark(std::string_view(text.constData(), std::size_t(text.size())));
    const char* const end = rest.data() + rest.size();
    const char* lineStart = rest.data();
    for (const char* c = lineStart; c != end; ++c) {
        if (*c != '\r' && *c != '\n')
            continue;
        if (c != lineStart)
            lines.emplace_back(lineStart, static_cast<std::size_t>(c - lineStart));
        if (*c == '\r' && c + 1 != end && c[1] == '\n')
            ++c;
        lineStart = c + 1;
    }
    if (lineStart != end)
        lines.emplace_back(lineStart, static_cast<std::size_t>(end - lineStart));
}

std::string_view TLogLines::TakeFirst()
{
    const std::string_view first = lines.front();
    lines.erase(lines.begin());
    return first;
}

TColumnUnits::TColumnUnits()
{
    for (int channel = 0; channel < ChannelCount; ++channel)
        Units[channel] = ChannelTable[channel].DefaultUnit.toString();
}

QByteArray ReadLogFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        raiseOpenFileError(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raiseOpenFileError(path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raiseOpenFileError(path);
    return bytes;
}

bool StartsWithEmptyLine(QByteArrayView bytes)
{
    const std::string_view text = withoutByteOrderMark(std::string_view(bytes.data(), std::size_t(bytes.size())));
    return !text.empty() && (text.front() == '\r' || text.front() == '\n');
}

QString ReadLogLines(const QString& path, TLogLines& lines)
{
    return SplitLogLines(ReadLogFile(path), lines);
}

QString SplitLogLines(QByteArray bytes, TLogLines& lines)
{
    lines = TLogLines(std::move(bytes));
    if (lines.IsEmpty())
        raise(TxtMsgNoMeasuredValues);
    const std::string_view header = lines.TakeFirst();
    return DecodeUtf8OrWindows1252(QByteArrayView(header.data(), static_cast<qsizetype>(header.size())));
}

bool CheckHeader(TColumnUnits& columns, const QString& header)
{
    QChar separator;
    if (header.contains(u';'))
        separator = u';';
    else if (header.contains(u'\t'))
        separator = u'\t';
    else
        raise(TxtMsgInvalidLogFile);

    columns.PowerInWatts = false;
    QStringView rest(header);
    for (int i = 0; i < headerFieldCount; ++i) {
        // Without a further separator the last field repeats, so a header with too few fields fails.
        QStringView field = rest;
        if (const qsizetype end = rest.indexOf(separator); end >= 0) {
            field = rest.first(end);
            rest = rest.sliced(end + 1);
        }
        if (const qsizetype bracket = field.indexOf(u'['); bracket >= 0) {
            if (i > 0)
                columns.Units[i - 1] = translatedUnit(field.sliced(bracket).toString(), columns.PowerInWatts);
            field = field.first(bracket);
        }
        if (i == 0) {
            if (field == u"DATE & TIME")
                SetTimestampStyle(tsYearFirst);
            else if (field == u"dd.mm.yy hh:mm")
                SetTimestampStyle(tsDayFirst);
            else
                return false;
            continue;
        }
        if (field != ChannelTable[i - 1].Column)
            return false;
        if (i - 1 == Power && columns.Units[Power].contains(u"MBtu/h"))
            columns.Units[Energy] = QStringLiteral("[MBtu]");
    }
    return true;
}

TDateTime GetFileDate(const TLogLines& lines)
{
    if (lines.IsEmpty())
        raise(TxtMsgNoMeasuredValues);
    const std::string_view line = lines.Count() > 1 ? lines[1] : lines[0];
    TDateTime date;
    if (TryReadDate(line.substr(0, 10), TimestampStyle(), date))
        return date;
    // A timestamp with the time of day; the time stays in the result.
    if (TryReadDateTime(line.substr(0, 16), tsDayFirst, date))
        return date;
    raise(TxtMsgInvalidLogFile);
}

void ParseLines(TDay& day, const TLogLines& lines, bool powerInWatts)
{
    if (lines.IsEmpty())
        throw TError(QStringLiteral("Illegal State(43)"));

    // The logger writes the first record of a day with the previous day's date: take the date of the second.
    std::string repairedFirstLine;
    std::string_view firstLine = lines[0];
    if (lines.Count() >= 2 && lines[0].size() > 10 && lines[1].size() > 10) {
        repairedFirstLine.assign(lines[1].substr(0, 10));
        repairedFirstLine.append(lines[0].substr(10));
        firstLine = repairedFirstLine;
    }

    SetDecimalSeparator(u',');
    const TTimestampStyle headerStyle = TimestampStyle();
    try {
        ParseLine(day, firstLine);
        for (std::size_t i = 1; i < lines.Count(); ++i)
            ParseLine(day, lines[i]);
        if (day.PrevSampleTime > 1000) {
            const double restOfDay = std::ceil(day.PrevSampleTime) - day.PrevSampleTime;
            day.VolumeSum += restOfDay * 1440 * day.LastFlow;
            day.EnergySum += restOfDay * 24 * day.LastPower;
        }
    } catch (const TError&) {
        // A value that is not a number ends the file here; what was read stays.
    }

    day.EndDate = day.StartDate + 1;
    SetTimestampStyle(headerStyle);
    if (powerInWatts) {
        day.EnergySum *= 0.001;
        day.Channels[Power].Series->Points().ScaleValues(0.001);
    }
    for (TChannelSlot& slot : day.Channels)
        slot.Series->Points().Shrink();
    for (TChannelSlot& slot : day.Lanes)
        slot.Series->Points().Shrink();
}

void ParseLine(TDay& day, std::string_view line)
{
    const std::size_t separator = line.find(';');
    const std::string_view timestampText =
        separator == std::string_view::npos ? std::string_view() : line.substr(0, separator);
    TDateTime t;
    if (!TryReadDateTime(timestampText, TimestampStyle(), t)) {
        SetTimestampStyle(TimestampStyle() == tsDayFirst ? tsYearFirst : tsDayFirst);
        if (!TryReadDateTime(timestampText, TimestampStyle(), t))
            t = day.LastTime + OneMinute;
    }

    if (!day.FirstTimeSet) {
        day.LastTime = t;
        day.FirstTimeSet = true;
    }
    if (day.Interval == 0)
        day.Interval = t - day.LastTime;
    const double expectedMinutes = std::floor(day.Interval * 1440 + 0.5);
    const double actualMinutes = std::floor((t - day.LastTime) * 1440 + 0.5);
    const bool startsGap = expectedMinutes != actualMinutes;
    if (startsGap)
        day.Interval = 0;
    if (t < day.LastTime)
        return;
    day.LastTime = t;

    const char* rest = separator == std::string_view::npos ? line.data() : line.data() + separator + 1;
    const char* const end = line.data() + line.size();
    for (int channel = 0; rest != end && channel < ColumnChannelCount; ++channel) {
        // Fields are a few bytes long: a plain scan beats a library search here.
        const char* fieldEnd = rest;
        while (fieldEnd != end && *fieldEnd != ';')
            ++fieldEnd;
        const std::string_view field(rest, static_cast<std::size_t>(fieldEnd - rest));
        rest = fieldEnd == end ? end : fieldEnd + 1;
        TChannelSlot& slot = day.Channels[channel];
        if (field.empty()) {
            if (slot.State > dsEmpty)
                slot.State = dsEmpty;
            continue;
        }
        if (field == "Err") {
            if (slot.State > dsError)
                slot.State = dsError;
            continue;
        }
        double value;
        if (!TryReadNumber(field, value))
            raise(TxtMsgInvalidLogFile);
        if (channel == Flow) {
            if (day.PrevSampleTime != 0)
                day.VolumeSum += (t - day.PrevSampleTime) * 1440 * day.LastFlow;
            day.LastFlow = value;
        } else if (channel == Power) {
            if (day.PrevSampleTime != 0)
                day.EnergySum += (t - day.PrevSampleTime) * 24 * day.LastPower;
            day.LastPower = value;
        } else if (IsOutput(channel)) {
            const int lane = OutputNumber(channel);
            TSeriesPoints& lanePoints = day.Lanes[lane].Series->Points();
            if (startsGap)
                lanePoints.AppendGap(t);
            lanePoints.Append(t, LaneBase(lane) + (value * 0.1 + 0.5));
        }
        TSeriesPoints& points = slot.Series->Points();
        if (startsGap)
            points.AppendGap(t);
        points.Append(t, value);
        slot.State = dsValues;
    }
    day.PrevSampleTime = t;
}
