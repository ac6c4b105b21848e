#include "ChartPicture.h"

#include "CommonDialogs.h"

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

// The pixels of a chart drawn at the ratio, rounded as QCustomPlot rounds them.
QSize scaled(QSize size, double pixelRatio)
{
    return QSize(qRound(size.width() * pixelRatio), qRound(size.height() * pixelRatio));
}

QSize stackedSize(std::span<const TChartPart> parts, double pixelRatio)
{
    QSize size(0, 0);
    for (const TChartPart& part : parts) {
        const QSize drawn = scaled(part.Size, pixelRatio);
        size.setWidth(std::max(size.width(), drawn.width()));
        size.setHeight(size.height() + drawn.height());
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
    const QSize size = stackedSize(parts, 1);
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
    const QSize size = stackedSize(parts, 1);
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

bool writeImage(QIODevice& device, const QImage& image, const char* format)
{
    return !image.isNull() && image.save(&device, format);
}

bool writeStacked(QIODevice& device, TPictureFormat format, std::span<const TChartPart> parts, double pixelRatio)
{
    switch (format) {
    case TPictureFormat::Bmp:
        return writeImage(device, StackedImage(parts, pixelRatio), "BMP");
    case TPictureFormat::Png:
        return writeImage(device, StackedImage(parts, pixelRatio), "PNG");
    case TPictureFormat::Pdf:
        return writePdf(device, parts);
    case TPictureFormat::Svg:
        return writeSvg(device, parts);
    }
    return false;
}

} // namespace

std::optional<TPictureFormat> PictureFormatOf(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const auto& [format, kind] :
         {std::pair{TPictureFormat::Bmp, TFileKind::Bmp}, std::pair{TPictureFormat::Png, TFileKind::Png},
          std::pair{TPictureFormat::Pdf, TFileKind::Pdf}, std::pair{TPictureFormat::Svg, TFileKind::Svg}}) {
        if (extension == ExtensionOf(kind))
            return format;
    }
    return std::nullopt;
}

QImage StackedImage(std::span<const TChartPart> parts, double pixelRatio)
{
    QImage image(stackedSize(parts, pixelRatio), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    int top = 0;
    for (const TChartPart& part : parts) {
        const QPixmap pixmap = part.View->ToPixmap(part.Size.width(), part.Size.height(), pixelRatio);
        if (pixmap.isNull())
            return {};
        painter.drawPixmap(0, top, pixmap);
        top += pixmap.height();
    }
    return image;
}

std::optional<QByteArray> StackedChartsFile(TPictureFormat format, std::span<const TChartPart> parts, double pixelRatio)
{
    // Made whole in memory before any of it reaches the disk: the PDF and SVG writers, like Qt's PNG writer, go on
    // without a word when the device takes only part of what they write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeStacked(buffer, format, parts, pixelRatio))
        return std::nullopt;
    buffer.close();
    return bytes;
}

bool IsCompletePdf(QByteArrayView pdf)
{
    // Qt ends a PDF with "xref", "0 N", N entries of 20 bytes ("0000001234 00000 n \n"), "trailer", its dictionary,
    // "startxref", the table's offset and "%%EOF". A piece lost anywhere moves what follows away from its offset.
    constexpr QByteArrayView ending = "\n%%EOF\n";
    constexpr QByteArrayView startKeyword = "startxref\n";
    constexpr qsizetype entrySize = 20;
    const qsizetype start = pdf.lastIndexOf(startKeyword);
    if (!pdf.endsWith(ending) || start < 0)
        return false;
    bool ok = false;
    const qsizetype numberAt = start + startKeyword.size();
    const qsizetype table = pdf.sliced(numberAt, pdf.size() - ending.size() - numberAt).toLongLong(&ok);
    if (!ok || table < 0 || table >= start || !pdf.sliced(table).startsWith("xref\n0 "))
        return false;
    const qsizetype countAt = table + 7;
    const qsizetype entries = pdf.indexOf('\n', countAt) + 1;
    const qsizetype count = entries > 0 ? pdf.sliced(countAt, entries - 1 - countAt).toLongLong(&ok) : 0;
    if (!ok || count < 1 || count > (start - entries) / entrySize ||
        !pdf.sliced(entries + count * entrySize).startsWith("trailer\n"))
        return false;
    for (qsizetype object = 1; object < count; ++object) {
        const QByteArrayView entry = pdf.sliced(entries + object * entrySize, entrySize);
        if (entry[17] != 'n')
            continue;
        const qsizetype offset = entry.first(10).toLongLong(&ok);
        if (!ok || offset < 0 || offset >= table ||
            !pdf.sliced(offset).startsWith(QByteArray::number(object) + " 0 obj"))
            return false;
    }
    return true;
}
