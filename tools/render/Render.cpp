#include "Render.h"

#include "ChildForm.h"
#include "Conversion.h"
#include "DialogSettings.h"
#include "FileRange.h"
#include "IniSettings.h"
#include "Platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSlider>

#include <cmath>
#include <utility>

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
    "                              RError, and Volume Energy in the month span (default: every one\n"
    "                              of the first thirteen that has values in view)\n"
    "  --span 1h|3h|8h|day|month   the span shown (default day); month needs a range\n"
    "  --at yyyy-mm-dd[Thh]        the day shown, or its month; in the hour spans also the first\n"
    "                              hour (default: the first day)\n"
    "  --size WxH                  both charts together, in pixels (default 1200x800); the outputs\n"
    "                              chart keeps its 119 pixels\n"
    "  --settings FILE.ini         the window's settings from this INI file (section Child) instead\n"
    "                              of the user's\n"
    "  --help                      print this help and exit\n"
    "  --version                   print the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 bad input (the message is in the chosen language), 2 wrong usage.\n";

namespace {

constexpr int SpanDay = 3;
constexpr int SpanMonth = 4;
// Below this the charts leave no room to draw.
constexpr QSize SmallestSize(200, 200);

// The channels shown when none are named: all measured ones; the daily totals only when asked for.
constexpr TChannel defaultChannels[] = {T1, T2, T3, T4, T5, T6, TD, Flow, Power, R1, R2, R3, RError};

[[noreturn]] void wrongUsage(const QString& reason)
{
    throw TError(reason);
}

QString valueOf(const QStringList& arguments, qsizetype& i)
{
    if (i + 1 == arguments.size())
        wrongUsage(arguments[i] + QStringLiteral(" needs a value"));
    return arguments[++i];
}

TDateTime parseAt(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:T(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const int year = match.captured(1).toInt(), month = match.captured(2).toInt(), day = match.captured(3).toInt();
    const int hour = match.captured(4).toInt();
    if (!match.hasMatch() || !IsValidDate(year, month, day) || hour > 23)
        wrongUsage(QStringLiteral("--at needs a date yyyy-mm-dd, or a date and hour yyyy-mm-ddThh: ") + text);
    return EncodeDate(year, month, day) + hour * OneHour;
}

QSize parseSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (!match.hasMatch() || size.width() < SmallestSize.width() || size.height() < SmallestSize.height())
        wrongUsage(QStringLiteral("--size needs WxH of at least 200x200 pixels: ") + text);
    return size;
}

TChannel channelNamed(const QString& name)
{
    QStringList names;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (ChannelName(TChannel(channel)).compare(name, Qt::CaseInsensitive) == 0)
            return TChannel(channel);
        names << ChannelName(TChannel(channel));
    }
    throw TError(GetText(TxtMsgUnknownChannel) + u' ' + names.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
                 name);
}

// Errors that the window hands to the application rather than raising, kept for the step that caused them.
class TErrorCollector
{
public:
    TErrorCollector()
    {
        SetApplicationErrorHandler([this](const TError& error) { errors << error.Message(); });
    }
    ~TErrorCollector() { SetApplicationErrorHandler({}); }
    TErrorCollector(const TErrorCollector&) = delete;
    TErrorCollector& operator=(const TErrorCollector&) = delete;

    /// The errors since the last call.
    QStringList Take() { return std::exchange(errors, {}); }
    /// Raises the first error since the last call, if there was one.
    void RaiseFirst()
    {
        const QStringList raised = Take();
        if (!raised.isEmpty())
            throw TError(raised.front());
    }

private:
    QStringList errors;
};

ChildSettings settingsFrom(const QString& file)
{
    // The user's own settings are a convenience; without them the defaults do.
    if (file.isEmpty())
        return TIniSettings::ReadChildSettings(TIniSettings::UserIniPath()).value_or(ChildSettings{});
    const std::optional<ChildSettings> settings =
        QFileInfo(file).isFile() ? TIniSettings::ReadChildSettings(file) : std::nullopt;
    if (!settings)
        throw TError(TxtMsgOpenFileError, file);
    return *settings;
}

// The window without its side panels: the charts fill it, at the size asked for.
void sizeCharts(TChildform& window, QSize size)
{
    for (const char* panel : {"PanelLeftScroll", "PanelZoomX"})
        window.findChild<QWidget*>(QString::fromLatin1(panel))->hide();
    const auto chartsArea = [&window] {
        const QWidget* values = window.findChild<QWidget*>(QStringLiteral("Chart"));
        const QWidget* outputs = window.findChild<QWidget*>(QStringLiteral("Chart2"));
        return QSize(values->width(), values->height() + outputs->height());
    };
    QApplication::sendPostedEvents();
    window.resize(window.size() + size - chartsArea());
    QApplication::sendPostedEvents();
}

// As the multi-day dialog loads a range, with its checks; one file when both are the same.
void load(TChildform& window, const QString& first, const QString& last, const TErrorHandler& warning,
          TErrorCollector& errors)
{
    for (const QString& path : {first, last}) {
        if (!path.isEmpty() && !QFileInfo(path).isFile())
            throw TError(TxtMsgOpenFileError, path);
    }
    if (last.isEmpty() || first == last) {
        window.LoadFile(first);
        return;
    }
    const TFileRange range = ScanFileRange(first, last);
    const auto warn = [&warning](const QString& file, const QString& message) {
        warning(TError(file + QStringLiteral(": ") + message));
    };
    // The first file's failure after its header went to the application; like any other file, it is left out.
    window.BeginMultiDay(unsigned(range.Files.size()), range.Files.front(), range.FirstDate, range.LastDate);
    for (const QString& message : errors.Take())
        warn(range.Files.front(), message);
    window.ReadAheadMultiDayFiles(range.Files.mid(1));
    for (const QString& file : range.Files.mid(1)) {
        try {
            window.AddMultiDayFile(file);
        } catch (const TError& error) {
            warn(file, error.Message());
        }
    }
    if (window.GetAnalysis()->GetDayCount() == 0) {
        window.AbortMultiDay();
        throw TError(TxtMsgNoData);
    }
    window.FinishMultiDay();
}

int dayIndexAt(const TLogAnalysis& analysis, TDateTime at)
{
    for (int day = 0; day < analysis.GetDayCount(); ++day) {
        if (std::floor(analysis.GetStartDate(unsigned(day))) == std::floor(at))
            return day;
    }
    throw TError(TxtMsgTimeOutsideData);
}

int monthIndexAt(const TLogAnalysis& analysis, TDateTime at)
{
    const TDate wanted = DecodeDate(at);
    for (int month = 0; month < analysis.GetMonthCount(); ++month) {
        const TDate start = DecodeDate(analysis.GetDateByMonthIndex(month));
        if (start.Year == wanted.Year && start.Month == wanted.Month)
            return month;
    }
    throw TError(TxtMsgTimeOutsideData);
}

// As the user would: the day with the track bar, then the span from the box, then the hour or month.
void showTime(TChildform& window, int span, std::optional<TDateTime> at)
{
    auto* spanBox = window.findChild<QComboBox*>(QStringLiteral("SpanTime"));
    auto* slider = window.findChild<QSlider*>(QStringLiteral("SliderTime"));
    const TLogAnalysis& analysis = *window.GetAnalysis();
    if (span == SpanMonth && spanBox->count() <= SpanMonth)
        throw TError(TxtMsgSpanNeedsRange);
    if (span == SpanMonth) {
        spanBox->setCurrentIndex(span);
        window.SpanTimeChange(span);
        if (at)
            slider->setValue(monthIndexAt(analysis, *at));
        return;
    }
    if (at)
        slider->setValue(dayIndexAt(analysis, *at));
    if (span == SpanDay)
        return;
    spanBox->setCurrentIndex(span);
    window.SpanTimeChange(span);
    if (at) {
        const int hour = int(std::lround((*at - std::floor(*at)) * 24));
        slider->setValue(std::min(hour, slider->maximum()));
    }
}

void tick(TChildform& window, const QStringList& names, bool monthSpan, TErrorCollector& errors)
{
    if (names.isEmpty()) {
        for (TChannel channel : defaultChannels) {
            window.ChannelBox(channel)->setChecked(true);
            // A channel without values in view is simply not shown.
            errors.Take();
        }
        if (!window.HasVisibleSeries())
            throw TError(TxtMsgNoData);
        return;
    }
    for (const QString& name : names) {
        const TChannel channel = channelNamed(name);
        if ((channel == Volume || channel == Energy) && !monthSpan)
            throw TError(TxtMsgTotalsNeedMonth);
        window.ChannelBox(channel)->setChecked(true);
        errors.RaiseFirst();
    }
}

} // namespace

TRenderOptions ParseRenderArguments(const QStringList& arguments)
{
    static const QStringList languages = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr"),
                                          QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("pt")};
    static const QStringList spans = {QStringLiteral("1h"), QStringLiteral("3h"), QStringLiteral("8h"),
                                      QStringLiteral("day"), QStringLiteral("month")};
    TRenderOptions options;
    QStringList paths;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--lang") {
            const qsizetype language = languages.indexOf(valueOf(arguments, i));
            if (language < 0)
                wrongUsage(QStringLiteral("unknown language: ") + arguments[i]);
            options.Language = TTextRow(language);
        } else if (argument == u"--channels") {
            options.Channels = valueOf(arguments, i).split(u',', Qt::SkipEmptyParts);
        } else if (argument == u"--span") {
            options.Span = int(spans.indexOf(valueOf(arguments, i)));
            if (options.Span < 0)
                wrongUsage(QStringLiteral("unknown span: ") + arguments[i]);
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
    options.First = paths[0];
    options.Last = paths.value(1);
    return options;
}

void RenderChart(const TRenderOptions& options, const TErrorHandler& warning)
{
    TErrorCollector errors;
    TDesktopPlatform platform;
    TDialogSettings settingsDialog(platform.Dialogs);
    TChildform window(settingsDialog, platform);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.ApplySettings(settingsFrom(options.SettingsFile));
    window.show();
    sizeCharts(window, options.Size);
    load(window, options.First, options.Last, warning, errors);
    errors.RaiseFirst();
    showTime(window, options.Span, options.At);
    errors.RaiseFirst();
    tick(window, options.Channels, options.Span == SpanMonth, errors);
    window.SaveChartFile(options.Out);
}
