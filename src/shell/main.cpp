// The viewer program: the application object and the main window, and the command line.
#include "Application.h"
#include "CommandLine.h"
#include "Logo.h"
#include "MainForm.h"
#include "Platform.h"
#include "Product.h"
#include "SystemPath.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Before the application object, which needs a display.
    const TCommandLine early = ParseCommandLine(ArgumentsFromSystem(argc, argv));
    if (early.Help || early.Version) {
        std::fputs(early.Help ? CommandLineUsage : ProgramVersionText("quellix").constData(), stdout);
        return 0;
    }
    TApplication application(argc, argv);
    // Now without the options that Qt took for itself.
    const TCommandLine commandLine = ParseCommandLine(ArgumentsFromSystem(argc, argv));
    if (!commandLine.Problem.isEmpty())
        std::fprintf(stderr, "quellix: %s\n%s", qPrintable(commandLine.Problem), CommandLineUsage);
    try {
        application.setWindowIcon(DrawApplicationIcon());
        TDesktopPlatform platform;
        TMainform mainform(platform, application.Language());
        mainform.ShowAsLastTime();
        // What the command line names ("Open with" of a file manager, say) opens once the event loop runs; the
        // range first, so that it goes into the first analysis window.
        QTimer::singleShot(0, &mainform, [&mainform, &commandLine] {
            if (!commandLine.RangeFirst.isEmpty())
                mainform.OpenRange(commandLine.RangeFirst, commandLine.RangeLast, commandLine.Channels);
            if (!commandLine.Files.isEmpty())
                mainform.OpenFiles(commandLine.Files, commandLine.Channels);
            if (!commandLine.Follow.isEmpty())
                mainform.FollowLog(commandLine.Follow, commandLine.Channels);
        });
        application.exec();
    } catch (const std::exception& error) {
        // Only start-up itself can get here; the event loop shows its own errors.
        TApplication::OnApplicationException(error, application.Language());
    }
    return 0;
}
