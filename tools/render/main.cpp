// quellix-render: the charts of an analysis window for a day or a range, saved as a picture without a window.
#include "Error.h"
#include "Product.h"
#include "Render.h"
#include "SystemPath.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (AnswerHelpOrVersion(argc, argv, "quellix-render", RenderUsage))
        return 0;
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
    TLanguage language;
    // Every exception ends here, with a message and exit status 1, never in std::terminate.
    try {
        const TRenderOptions options = ParseRenderArguments(ArgumentsFromSystem(argc, argv));
        language.SetRow(options.Language);
        const std::optional<TError> failure = RenderChart(options, language, [](const QString& message) {
            std::fprintf(stderr, "%s\n", PathToSystem(message).constData());
        });
        if (failure) {
            std::fprintf(stderr, "%s\n", PathToSystem(failure->Message(language)).constData());
            return 1;
        }
    } catch (const TUsageError& error) {
        std::fprintf(stderr, "quellix-render: %s\n%s", qPrintable(error.Reason), RenderUsage);
        return 2;
    } catch (...) {
        std::fprintf(stderr, "%s\n", PathToSystem(ErrorOfCurrentException().Message(language)).constData());
        return 1;
    }
    return 0;
}
