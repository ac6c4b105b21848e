// Pictures of charts stacked top to bottom: raster images, and PDF and SVG files that keep the drawing as vectors.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

#include <optional>
#include <span>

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

/// The charts one below the other at their sizes, on white, as wide as the widest, with `pixelRatio` pixels of the
/// image to each screen pixel (the screen's device pixel ratio draws them as sharp as the screen shows them). A null
/// image when there is no memory for its pixels.
QImage StackedImage(std::span<const TChartPart> parts, double pixelRatio);

/// The bytes of a picture file of the stacked charts: BMP and PNG of StackedImage, PDF and SVG as vectors on one page
/// of the picture's size at 96 pixels per inch. None when the picture cannot be made.
std::optional<QByteArray> StackedChartsFile(TPictureFormat format, std::span<const TChartPart> parts,
                                            double pixelRatio);

/// Whether the bytes are a whole PDF file as Qt writes it: every object where the cross-reference table says, the
/// table and the trailer complete. A file cut short, or with a piece missing on the way, is not.
bool IsCompletePdf(QByteArrayView pdf);
