// quellix-render: the charts of an analysis window for a day or a range, saved as a picture without a window.
#include "Render.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Qt's notes about the offscreen platform and the like are no concern of a timer job's mail.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // Without a display the window is laid out and drawn offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.contains(u"--help") || arguments.contains(u"-h")) {
        std::fputs(RenderUsage, stdout);
        return 0;
    }
    TRenderOptions options;
    try {
        options = ParseRenderArguments(arguments);
    } catch (const TUsageError& error) {
        std::fprintf(stderr, "quellix-render: %s\n%s", qPrintable(error.Reason), RenderUsage);
        return 2;
    }
    const TLanguage language(options.Language);
    try {
        RenderChart(options, language,
                    [](const QString& message) { std::fprintf(stderr, "%s\n", message.toUtf8().constData()); });
    } catch (const TError& error) {
        std::fprintf(stderr, "%s\n", error.Message(language).toUtf8().constData());
        return 1;
    }
    return 0;
}
