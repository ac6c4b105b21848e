/*
 * Draws the maker's logo and the program's icon into images at run time. The logo is painted
 * without smoothing: a sun in one colour and black text on a plain ground. The two clean-up
 * functions then walk the logo through blackenPixels, turning black each pixel their tone test
 * picks. The icon is the same sun, painted smoothed on a transparent image at each of three sizes.
 */
#include "Logo.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include <functional>

namespace {

void drawSun(QPainter& painter, QPointF centre, qreal radius, QColor colour)
{
    // Draws a disc of 0.55 times the radius and eight rays 45 degrees apart, each running from
    // 0.75 of the radius to its end. For the about box's 46-pixel logo, the radius is 20.7 and the
    // pen about 5.2 pixels wide; the pen is never under 1.
    painter.setPen(QPen(colour, qMax(1.0, radius / 4)));
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius * 0.55, radius * 0.55);
    for (int ray = 0; ray < 8; ++ray) {
        const qreal angle = ray * M_PI / 4;
        const QPointF direction(qCos(angle), qSin(angle));
        painter.drawLine(centre + direction * radius * 0.75, centre + direction * radius);
    }
}

// Column by column, as the logo was always walked.
void blackenPixels(QImage& logo, const std::function<bool(int, int, int)>& blacken)
{
    // From here on, pixel and setPixel work in RGB32 values. The converted copy replaces the
    // caller's image.
    if (logo.format() != QImage::Format_RGB32)
        logo = logo.convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < logo.width(); ++x) {
        for (int y = 0; y < logo.height(); ++y) {
            const QRgb pixel = logo.pixel(x, y);
            if (blacken(qRed(pixel), qGreen(pixel), qBlue(pixel)))
                logo.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
}

} // namespace

QImage DrawVarnoLogo(QSize size, QColor background, QColor sunColour)
{
    QImage logo(size, QImage::Format_RGB32);
    logo.fill(background);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const qreal height = size.height();
    drawSun(painter, QPointF(height / 2, height / 2), height * 0.45, sunColour);

    QFont nameFont(QStringLiteral("DejaVu Sans"));
    nameFont.setStyleStrategy(QFont::NoAntialias);
    nameFont.setBold(true);
    nameFont.setPixelSize(qRound(height * 0.5));
    painter.setFont(nameFont);
    painter.setPen(Qt::black);
    // For 140 by 46, the name in 23-pixel type fills x from 48 to 140, down to y 31.28. The second
    // line starts at y 32.2.
    const QRectF textArea(height + 2, 0, size.width() - height - 2, height * 0.68);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("VARNO"));

    QFont lineFont = nameFont;
    lineFont.setBold(false);
    // The 7-pixel floor applies only to logos under 30 pixels high. The main window's 37-pixel
    // logo gets 8, and the about box's gets 10.
    lineFont.setPixelSize(qMax(7, qRound(height * 0.22)));
    painter.setFont(lineFont);
    painter.drawText(QRectF(height + 2, height * 0.7, size.width() - height - 2, height * 0.3),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Solartechnik"));
    return logo;
}

void CleanUpMainLogo(QImage& logo)
{
    blackenPixels(logo, [](int red, int green, int blue) {
        const bool backgroundTone = red >= 215 && red <= 224 && green <= 251 && blue >= 32 && blue <= 253;
        return !backgroundTone;
    });
}

void CleanUpAboutLogo(QImage& logo)
{
    blackenPixels(logo, [](int red, int green, int blue) {
        const bool darkRed = red <= 235 && green <= 132 && blue <= 151;
        const bool lightTone = red >= 236 && green >= 93 && blue >= 123;
        return red >= 215 && !darkRed && !lightTone;
    });
}

void PaintApplicationIcon(QPainter& painter, int side)
{
    painter.setRenderHint(QPainter::Antialiasing);
    drawSun(painter, QPointF(side / 2.0, side / 2.0), side * 0.46, QColor(245, 160, 0));
}

QImage DrawApplicationIconImage(int side)
{
    // The image is premultiplied ARGB filled transparent, so only the sun covers anything.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintApplicationIcon(painter, side);
    return image;
}

QIcon DrawApplicationIcon()
{
    QIcon icon;
    for (const int side : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(DrawApplicationIconImage(side)));
    return icon;
}
