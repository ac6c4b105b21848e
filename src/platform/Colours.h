// Colour values of the settings and the chart model (0x00BBGGRR, red in the lowest byte) as Qt colours.
#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

/// The grey of the main window and of the analysis windows' panels.
inline const QColor PanelColour(219, 224, 227);

/// Fills the widget's background with the colour.
inline void PaintBackground(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

inline QColor ToQColor(std::uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

inline std::int32_t FromQColor(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}
