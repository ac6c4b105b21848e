// Measured values as the analysis window words them: the readout's and the statistics'.
#pragma once

#include "DateTime.h"

#include <QString>

/// With the program's decimal comma, as the logger writes its values; at most two decimals.
QString NumberText(double value);
/// "[°C]" becomes "°C".
QString UnitText(const QString& unit);
/// The number with its unit after a blank, or alone without one: "12,5 °C".
QString ValueText(double value, const QString& unit);
/// A length of time in hours and minutes: "3:05".
QString HoursText(TDateTime length);
