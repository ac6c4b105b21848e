// Pictures of charts stacked top to bottom: raster images, and PDF and SVG files that keep the drawing as vectors.
#pragma once

#include <QSize>
#include <QString>

#include <optional>
#include <span>

class QIODevice;
class QImage;
class TChartView;

/// A chart of a picture and the size it is drawn at, in screen pixels.
struct TChartPart
{
    TChartView* View;
    QSize Size;
};

enum class TPictureFormat
{
    Bmp,
    Png,
    Pdf,
    Svg
};

/// The format that the extension of a file name asks for, whatever its letter case; none for other extensions.
std::optional<TPictureFormat> PictureFormatOf(const QString& path);

/// The charts one below the other at their sizes, on white, as wide as the widest.
QImage StackedImage(std::span<const TChartPart> parts);

/// Writes the stacked charts to the device: BMP and PNG as StackedImage, PDF and SVG as vectors on one page of the
/// picture's size at 96 pixels per inch. False when the picture could not be made; a device that takes the data
/// only in part reports that itself.
bool WriteStackedCharts(QIODevice& device, TPictureFormat format, std::span<const TChartPart> parts);
