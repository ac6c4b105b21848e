// Axis tickers of the chart view: day ticks on wall-clock midnight, value labels with a given decimal separator,
// and lanes labelled by a function.
#pragma once

#include <qcustomplot.h>

#include <functional>

/// Date-time ticks that fall on midnight of the shown wall-clock time whatever the system's time zone; or, with month
/// names, a tick on the first of each month with its name.
class TDateTimeTicker : public QCPAxisTickerDateTime
{
public:
    void SetMonthNames(const QStringList& names) { monthNames = names; }

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    QStringList monthNames;
};

/// Number labels with the given decimal separator instead of the locale's.
class TValueTicker : public QCPAxisTicker
{
public:
    explicit TValueTicker(QChar decimalSeparator) : decimalSeparator(decimalSeparator) {}

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    QChar decimalSeparator;
};

/// Ticks every LaneLabelStep units, each labelled by a function; an empty text leaves the tick unlabelled.
class TLaneTicker : public QCPAxisTickerFixed
{
public:
    static constexpr double LaneLabelStep = 5;

    explicit TLaneTicker(std::function<QString(double value)> labelOf);

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    std::function<QString(double value)> labelOf;
};
