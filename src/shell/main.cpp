// The viewer program: the application object and the main window, nothing else.
#include "Application.h"
#include "Logo.h"
#include "MainForm.h"

#include <QTimer>

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    try {
        application.setWindowIcon(DrawApplicationIcon());
        TMainform mainform;
        mainform.showMaximized();
        // Files named on the command line ("Open with" of a file manager) open once the event loop runs.
        const QStringList files = QCoreApplication::arguments().mid(1);
        if (!files.isEmpty())
            QTimer::singleShot(0, &mainform, [&mainform, files] { mainform.OpenFiles(files); });
        application.exec();
    } catch (const std::exception& error) {
        // Only start-up itself can get here; the event loop shows its own errors.
        TApplication::OnApplicationException(error);
    }
    return 0;
}
