// The maker's logo and the program's icon, drawn at run time, and the clean-up of the logo's colours.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>

class QPainter;

/// The maker's logo: a sun in `sunColour` and the name in black on `background`, drawn without smoothing so
/// that it holds no other colours.
QImage DrawVarnoLogo(QSize size, QColor background, QColor sunColour);

/// Turns every pixel black that is not of the main window's background tones (red 215 to 224, green up to 251,
/// blue 32 to 253), so that stray colours in the logo cannot show against the panel.
void CleanUpMainLogo(QImage& logo);

/// Turns every pixel black whose red is at least 215, except dark reds (red up to 235, green up to 132, blue
/// up to 151) and light tones (red from 236, green from 93, blue from 123): the about box's logo keeps its
/// red, its white and everything darker.
void CleanUpAboutLogo(QImage& logo);

/// Paints the program's icon, a sun, smoothed into the square of the given side at the painter's origin; the icon
/// files of the desktop's icon theme are painted by it as well.
void PaintApplicationIcon(QPainter& painter, int side);

/// The program's icon as an image of side × side pixels on a transparent ground.
QImage DrawApplicationIconImage(int side);

/// The program's icon for its windows, at 16, 32 and 64 pixels.
QIcon DrawApplicationIcon();
