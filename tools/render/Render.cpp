/*
 * Turns the command line into TRenderOptions and draws the analysis charts into a picture file
 * without showing a window. ParseRenderArguments throws TUsageError for any wrong usage; every
 * later failure comes back from RenderChart as a TError or is thrown as one. RenderChart applies
 * the settings, sizes hidden chart widgets to the picture, loads the logs, and then sets the span
 * and time, the year comparison and the channels before saving. The helpers follow that same
 * order. CanCompareYearBefore is asked only after showTime has chosen the year.
 */
#include "Render.h"

#include "AnalysisCharts.h"
#include "AnalysisViewModel.h"
#include "ChartView.h"
#include "Conversion.h"
#include "IniSettings.h"
#include "RegularFile.h"
#include "Spans.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

// The limits stated here (200x200, 16384 on a side, 64 million in all, 119 pixels) repeat
// SmallestSize, LargestSide, LargestArea and outputsHeight below, and the message in parseSize
// repeats them too, so all of these change together.
const char RenderUsage[] =
    "Usage: quellix-render [OPTION]... --out FILE FIRST [LAST]\n"
    "Draws the charts an analysis window shows for the log file FIRST, or for the daily files from\n"
    "FIRST's date to LAST's, and saves them as the window's Save command does. The extension of FILE\n"
    "chooses the format: .png, .bmp, .pdf or .svg (the last two as vectors). Without a display the\n"
    "charts are drawn offscreen.\n"
    "\n"
    "Options:\n"
    "  --out FILE                  the picture to write\n"
    "  --lang de|en|fr|es|it|pt    the language of the charts and messages (default de)\n"
    "  --channels T1,T2,Power,...  the channels shown, of T1 T2 T3 T4 T5 T6 TD Flow Power R1 R2 R3\n"
    "                              RError, and Volume Energy in the month and year spans (default:\n"
    "                              every one of the first thirteen that has values in view)\n"
    "  --span 1h|3h|8h|day|month|year\n"
    "                              the span shown (default day); month needs a range, year a range\n"
    "                              that reaches into a second month\n"
    "  --at yyyy-mm-dd[Thh]        the day shown, or its month or year; in the hour spans also the\n"
    "                              first hour (default: the first day)\n"
    "  --compare                   in the year span, the year before beside the year shown\n"
    "                              (without --at, the last year)\n"
    "  --size WxH                  both charts together, in pixels (default 1200x800), from 200x200\n"
    "                              to 16384 on a side and 64 million in all; the outputs chart\n"
    "                              keeps its 119 pixels\n"
    "  --settings FILE.ini         the window's settings from this INI file (section Child) instead\n"
    "                              of the user's\n"
    "  --help                      print this help and exit\n"
    "  --version                   print the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 bad input (the message is in the chosen language), 2 wrong usage.\n";

namespace {

// Below this the charts leave no room to draw; above it a picture takes more memory than a chart is worth (four bytes
// a pixel, more than once while it is made), and Qt's painting has its limits.
constexpr QSize SmallestSize(200, 200);
constexpr int LargestSide = 16384;
// With this cap, a square picture can be at most 8000x8000 (exactly 64,000,000 pixels) even though
// each side may reach 16384, so 10000x7000 fails on its area alone.
constexpr qint64 LargestArea = 64'000'000;

// main catches TUsageError, prints the reason and the usage text, and exits with status 2.
[[noreturn]] void wrongUsage(const QString& reason)
{
    throw TUsageError{reason};
}

// Expects `i` at the option and leaves it at the option's value, so the loop in
// ParseRenderArguments moves on past the value. An option given last on the line has no value and
// is wrong usage.
QString valueOf(const QStringList& arguments, qsizetype& i)
{
    if (i + 1 == arguments.size())
        wrongUsage(arguments[i] + QStringLiteral(" needs a value"));
    return arguments[++i];
}

TDateTime parseAt(const QString& text)
{
    // The captures are read before the match is checked, but a failed match gives empty captures,
    // which convert to 0 and are then rejected by hasMatch. A missing hour also gives 0, which is
    // midnight, while a two-digit hour above 23 is refused.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:T(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const int year = match.captured(1).toInt(), month = match.captured(2).toInt(), day = match.captured(3).toInt();
    const int hour = match.captured(4).toInt();
    if (!match.hasMatch() || !IsValidDate(year, month, day) || hour > 23)
        wrongUsage(QStringLiteral("--at needs a date yyyy-mm-dd, or a date and hour yyyy-mm-ddThh: ") + text);
    // showTime later recovers the hour from the fractional part of this value.
    return EncodeDate(year, month, day) + hour * OneHour;
}

QSize parseSize(const QString& text)
{
    // At most five digits per side keep toInt far from overflow, and the area is multiplied in 64
    // bits, so 99999x99999 is rejected instead of wrapping around.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (!match.hasMatch() || size.width() < SmallestSize.width() || size.height() < SmallestSize.height() ||
        size.width() > LargestSide || size.height() > LargestSide || qint64(size.width()) * size.height() > LargestArea)
        wrongUsage(QStringLiteral("--size needs WxH of at least 200x200 pixels, at most 16384 on a side and 64 million "
                                  "in all: ") +
                   text);
    return size;
}

// Messages name files by their absolute path with the platform's separators, whatever form the
// command line used.
QString named(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// With no --settings, a missing or unreadable user INI quietly gives the defaults. A named file
// has to open as a regular file and hold Child settings, otherwise a TError is thrown, which
// main's catch-all reports with exit status 1.
ChildSettings settingsFrom(const QString& file)
{
    // The user's own settings are a convenience; without them the defaults do.
    if (file.isEmpty())
        return TIniSettings::ReadChildSettings(TIniSettings::UserIniPath()).value_or(ChildSettings{});
    // The probe only tests that the file opens and goes out of scope at the end of the if, so
    // ReadChildSettings reads the file on its own.
    if (QFile probe; OpenRegularFile(file, probe) != TOpening::Opened)
        throw TError(TxtMsgOpenFileError, named(file));
    // Once any file at all gave the defaults without a word.
    const std::optional<ChildSettings> settings = TIniSettings::ReadChildSettings(file);
    if (!settings)
        throw TError(TxtMsgNotSettingsFile, named(file));
    return *settings;
}

// Every file of a range that failed but was skipped goes to `warning` in the chosen language. The
// failure that stopped the load, if any, is returned.
std::optional<TError> load(TAnalysisViewModel& model, const QString& first, const QString& last,
                           const TLanguage& language, const TWarning& warning)
{
    const TRangeReport report = model.LoadLogs(first, last, {});
    for (const TFileFailure& failure : report.FileFailures)
        warning(failure.NamedMessage(language));
    // By its whole path, also where the message named it by its bare name.
    if (report.Failure && report.Failure->Entry() && !report.FailedFile.isEmpty())
        return TError(*report.Failure->Entry(), named(report.FailedFile));
    return report.Failure;
}

// The span, then the day, month or year of `at`, and in the hour spans its hour as the first one.
std::optional<TError> showTime(TAnalysisViewModel& model, TSpan span, std::optional<TDateTime> at)
{
    // The model offers only its first SpanItemCount spans for what was loaded. A span at or past
    // that count is unavailable, and the message says why: the year span needs months, every other
    // one needs a range.
    if (span >= model.SpanItemCount())
        return TError(span == SpanYear ? TxtMsgYearSpanNeedsMonths : TxtMsgSpanNeedsRange);
    model.SetSpan(span);
    if (!at)
        return std::nullopt;
    // GoTo fails when the time lies outside the loaded days.
    if (!model.GoTo(*at))
        return TError(TxtMsgTimeOutsideData);
    // The fraction of the day times 24 gives the hour, rounded against floating error. For
    // example, T06 leaves a fraction of 0.25, which gives 6. Without an hour, 0 starts at
    // midnight.
    model.ShowHoursFrom(int(std::lround((*at - std::floor(*at)) * 24)));
    return std::nullopt;
}

// `calendarSpan` tells whether daily totals may be shown. The first failing name ends the ticking
// and its error is returned.
std::optional<TError> tick(TAnalysisViewModel& model, const QStringList& names, bool calendarSpan)
{
    if (names.isEmpty()) {
        // Every measured channel with values in view; the daily totals only when asked for.
        model.Tick(MeasuredChannels);
        return model.HasVisibleSeries() ? std::nullopt : std::optional(TError(TxtMsgNoData));
    }
    for (const QString& name : names) {
        const std::optional<TChannel> channel = ChannelNamed(name);
        if (!channel) {
            QStringList known;
            for (int each = 0; each < ChannelCount; ++each)
                known << ChannelName(TChannel(each));
            // Unknown names get a message that lists every channel name and then the name that was
            // given.
            return TError(TxtMsgUnknownChannel, known.join(QStringLiteral(", ")) + QStringLiteral("\n\n") + name);
        }
        if (IsDailyTotal(*channel) && !calendarSpan)
            return TError(TxtMsgTotalsNeedMonth);
        if (std::optional<TError> failure = model.SetTicked(*channel, true))
            return failure;
    }
    return std::nullopt;
}

} // namespace

// Options and paths can come in any order, and a repeated option overrides the earlier one.
// valueOf takes the next argument as the value without checking it, so in "--out --x" the value is
// "--x". Every other argument that does not start with "--" is a path.
TRenderOptions ParseRenderArguments(const QStringList& arguments)
{
    TRenderOptions options;
    QStringList paths;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--lang") {
            const std::optional<TTextRow> language = TextRowOfCode(valueOf(arguments, i));
            if (!language)
                wrongUsage(QStringLiteral("unknown language: ") + arguments[i]);
            options.Language = *language;
        } else if (argument == u"--channels") {
            // Empty pieces are dropped, so "T1,,T2" gives two names, and an empty value gives the
            // default channels.
            options.Channels = valueOf(arguments, i).split(u',', Qt::SkipEmptyParts);
        } else if (argument == u"--span") {
            const QString name = valueOf(arguments, i);
            const auto span = std::ranges::find(SpanTable, name, &TSpanInfo::Name);
            if (span == SpanTable.end())
                wrongUsage(QStringLiteral("unknown span: ") + name);
            // The position in SpanTable is the TSpan value.
            options.Span = TSpan(span - SpanTable.begin());
        } else if (argument == u"--compare") {
            options.CompareYearBefore = true;
        } else if (argument == u"--at") {
            options.At = parseAt(valueOf(arguments, i));
        } else if (argument == u"--size") {
            options.Size = parseSize(valueOf(arguments, i));
        } else if (argument == u"--settings") {
            options.SettingsFile = valueOf(arguments, i);
        } else if (argument == u"--out") {
            options.Out = valueOf(arguments, i);
        } else if (argument.startsWith(u"--")) {
            wrongUsage(QStringLiteral("unknown option ") + argument);
        } else {
            paths << argument;
        }
    }
    if (options.Out.isEmpty())
        wrongUsage(QStringLiteral("--out FILE is missing"));
    if (paths.isEmpty() || paths.size() > 2)
        wrongUsage(QStringLiteral("give one or two log files"));
    if (options.CompareYearBefore && options.Span != SpanYear)
        wrongUsage(QStringLiteral("--compare needs --span year"));
    options.First = paths[0];
    // value(1) gives an empty Last when only one path was given.
    options.Last = paths.value(1);
    return options;
}

std::optional<TError> RenderChart(const TRenderOptions& options, const TLanguage& language, const TWarning& warning)
{
    TAnalysisViewModel model(language);
    // The settings are applied before the charts are built on the model.
    model.ApplySettings(settingsFrom(options.SettingsFile));
    // No window: views of the charts that are never shown, at the picture's size, the outputs chart keeping its
    // height as in the window.
    constexpr int outputsHeight = 119;
    QWidget canvas;
    TAnalysisCharts charts(model, &canvas);
    // Both charts take the full width. The values chart gets the rest of the height, so the
    // default 1200x800 gives 1200x681 for the values chart and 1200x119 for the outputs chart.
    charts.Values->resize(options.Size.width(), options.Size.height() - outputsHeight);
    charts.Outputs->resize(options.Size.width(), outputsHeight);
    model.Channels().SetOutputsChartWidth(options.Size.width());
    if (std::optional<TError> failure = load(model, options.First, options.Last, language, warning))
        return failure;
    // The first year has no year before it: a comparison shows the last one unless told otherwise.
    const std::optional<TDateTime> at =
        options.CompareYearBefore && !options.At ? model.GetAnalysis()->LastDay()->StartDate : options.At;
    if (std::optional<TError> failure = showTime(model, options.Span, at))
        return failure;
    if (options.CompareYearBefore) {
        // This depends on the year that showTime has just chosen.
        if (!model.CanCompareYearBefore())
            return TError(TxtMsgNoYearBefore);
        model.SetCompareYearBefore(true);
    }
    if (std::optional<TError> failure = tick(model, options.Channels, IsCalendarSpan(options.Span)))
        return failure;
    // --size counts the picture's pixels, whatever the screen.
    return FailureOf([&] { charts.SaveChartFile(QFileInfo(options.Out).absoluteFilePath(), 1); });
}
