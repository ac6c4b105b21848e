// The readout under the mouse: a cursor line across both charts, and the values of the ticked channels at its time
// in the status bar and a tooltip.
#include "ChildForm.h"

#include "Channel.h"
#include "ChartView.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QToolTip>

#include <cmath>
#include <optional>

namespace {

// The channels in the order of their boxes.
constexpr TChannel readoutOrder[] = {T1, T2, T3, T4, T5, T6, TD, Flow, Power, Volume, Energy, R1, R2, R3, RError};

// The value in force at the time: that of the last point not after it, unless a gap begins before the time.
std::optional<double> valueAt(const TSeriesPoints& points, TDateTime at)
{
    std::size_t after = 0;
    for (std::size_t count = points.Count(); count > 0;) {
        const std::size_t half = count / 2;
        if (points.X(after + half) <= at) {
            after += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    if (after == 0 || points.IsGap(after - 1) || (after < points.Count() && points.IsGap(after)))
        return std::nullopt;
    return points.Y(after - 1);
}

// With the program's decimal comma, as the logger writes its values; at most two decimals.
QString numberText(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', u',');
}

// "[°C]" becomes "°C".
QString unitText(const QString& unit)
{
    return unit.startsWith(u'[') && unit.endsWith(u']') ? unit.mid(1, unit.size() - 2) : unit;
}

} // namespace

QString TChildform::ReadoutAt(TDateTime at) const
{
    if (!HasAnalysis())
        return {};
    const TDay* day = nullptr;
    for (const TDay* candidate : Analysis->Days()) {
        if (candidate->StartDate <= at && at < candidate->EndDate)
            day = candidate;
    }
    QStringList values;
    for (TChannel channel : readoutOrder) {
        if (!Channels[channel].Box->isChecked() || !day)
            continue;
        std::optional<double> value;
        if (channel == Volume)
            value = day->VolumeSum;
        else if (channel == Energy)
            value = day->EnergySum;
        else
            value = valueAt(day->Channels[channel].Series->Points(), at);
        if (!value)
            continue;
        const QString caption = ChannelTitle(Settings, channel) + QStringLiteral(": ");
        if (IsOutput(channel)) {
            values << caption + GetText(*value > 0 ? TxtOutputOn : TxtOutputOff) + QStringLiteral(" (") +
                          numberText(*value) + QStringLiteral(" %)");
        } else {
            const QString unit = unitText(Analysis->GetUnit(channel));
            values << caption + numberText(*value) + (unit.isEmpty() ? QString() : u' ' + unit);
        }
    }
    if (values.isEmpty())
        return {};
    const TDate date = DecodeDate(at);
    const int minute = int(std::floor((at - std::floor(at)) * 1440 + 1e-6));
    const QString when = MonthMode ? QString::asprintf("%02d.%02d.%04d", date.Day, date.Month, date.Year)
                                   : QString::asprintf("%02d.%02d.%04d %02d:%02d", date.Day, date.Month, date.Year,
                                                       minute / 60, minute % 60);
    return when + QStringLiteral("    ") + values.join(QStringLiteral("    "));
}

void TChildform::showReadout(std::optional<TDateTime> at)
{
    ChartView->SetCursorLine(at);
    Chart2View->SetCursorLine(at);
    const QString readout = at ? ReadoutAt(*at) : QString();
    if (readout != Readout) {
        Readout = readout;
        emit readoutChanged(Readout);
    }
    if (Readout.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), Readout.split(QStringLiteral("    ")).join(u'\n'), ChartView);
}

QString TChildform::StatusText() const
{
    if (!Analysis || Analysis->FileNames.isEmpty())
        return {};
    const QStringList& files = Analysis->FileNames;
    if (files.size() == 1)
        return QDir::toNativeSeparators(files.front());
    return QDir::toNativeSeparators(files.front()) + QStringLiteral(" … ") + QDir::toNativeSeparators(files.back());
}
