// quellix-make-icons: writes the program's icon as the files of a desktop icon theme, a PNG for each size and an SVG
// for the scalable one, all painted by the code that paints the window icon. Run by the build for the package.
//
//   quellix-make-icons FOLDER NAME SIZE...   writes FOLDER/SIZExSIZE/apps/NAME.png and FOLDER/scalable/apps/NAME.svg

#include "Logo.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

constexpr int svgSide = 256;

QString iconFile(const QString& folder, const QString& sizeFolder, const QString& fileName)
{
    const QString apps = QDir(folder).filePath(sizeFolder + QStringLiteral("/apps"));
    return QDir().mkpath(apps) ? QDir(apps).filePath(fileName) : QString();
}

bool writeSvg(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(svgSide, svgSide));
    svg.setViewBox(QRect(0, 0, svgSide, svgSide));
    svg.setTitle(QStringLiteral("Quellix"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    PaintApplicationIcon(painter, svgSide);
    return painter.end();
}

} // namespace

int main(int argc, char* argv[])
{
    // A build has no display to ask.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("Usage: quellix-make-icons FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    const QString& folder = arguments[1];
    const QString& name = arguments[2];
    for (const QString& size : arguments.mid(3)) {
        const int side = size.toInt();
        const QString path = iconFile(folder, size + u'x' + size, name + QStringLiteral(".png"));
        if (side <= 0 || path.isEmpty() || !DrawApplicationIconImage(side).save(path)) {
            std::fprintf(stderr, "quellix-make-icons: cannot write the %s pixel icon\n", qPrintable(size));
            return 1;
        }
    }
    const QString svgPath = iconFile(folder, QStringLiteral("scalable"), name + QStringLiteral(".svg"));
    if (svgPath.isEmpty() || !writeSvg(svgPath)) {
        std::fputs("quellix-make-icons: cannot write the scalable icon\n", stderr);
        return 1;
    }
    return 0;
}
