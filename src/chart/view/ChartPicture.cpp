#include "ChartPicture.h"

#include "ChartView.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// The screen's pixel, by which the charts are measured, as vector pages count it.
constexpr int ScreenDpi = 96;

QSize stackedSize(std::span<const TChartPart> parts)
{
    QSize size(0, 0);
    for (const TChartPart& part : parts) {
        size.setWidth(std::max(size.width(), part.Size.width()));
        size.setHeight(size.height() + part.Size.height());
    }
    return size;
}

// `pixel` is the length of one screen pixel in the device's units.
void renderStacked(QPainter& painter, std::span<const TChartPart> parts, double pixel)
{
    int top = 0;
    for (const TChartPart& part : parts) {
        part.View->Render(painter, QRectF(0, top * pixel, part.Size.width() * pixel, part.Size.height() * pixel),
                          part.Size);
        top += part.Size.height();
    }
}

bool writePdf(QIODevice& device, std::span<const TChartPart> parts)
{
    const QSize size = stackedSize(parts);
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Quellix"));
    // Exact, or a size close to a standard paper format would be rounded to it.
    writer.setPageSize(QPageSize(QSizeF(size) * 72 / ScreenDpi, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    renderStacked(painter, parts, double(writer.resolution()) / ScreenDpi);
    return painter.end();
}

bool writeSvg(QIODevice& device, std::span<const TChartPart> parts)
{
    const QSize size = stackedSize(parts);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setResolution(ScreenDpi);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    renderStacked(painter, parts, 1);
    return painter.end();
}

// Encoded in memory first: Qt's PNG writer loses its row buffer when the device fails half-way (a full disk).
bool writeImage(QIODevice& device, const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format) && device.write(bytes) == bytes.size();
}

} // namespace

std::optional<TPictureFormat> PictureFormatOf(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"bmp")
        return TPictureFormat::Bmp;
    if (extension == u"png")
        return TPictureFormat::Png;
    if (extension == u"pdf")
        return TPictureFormat::Pdf;
    if (extension == u"svg")
        return TPictureFormat::Svg;
    return std::nullopt;
}

QImage StackedImage(std::span<const TChartPart> parts)
{
    QImage image(stackedSize(parts), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int top = 0;
    for (const TChartPart& part : parts) {
        painter.drawPixmap(0, top, part.View->ToPixmap(part.Size.width(), part.Size.height()));
        top += part.Size.height();
    }
    return image;
}

bool WriteStackedCharts(QIODevice& device, TPictureFormat format, std::span<const TChartPart> parts)
{
    switch (format) {
    case TPictureFormat::Bmp:
        return writeImage(device, StackedImage(parts), "BMP");
    case TPictureFormat::Png:
        return writeImage(device, StackedImage(parts), "PNG");
    case TPictureFormat::Pdf:
        return writePdf(device, parts);
    case TPictureFormat::Svg:
        return writeSvg(device, parts);
    }
    return false;
}
