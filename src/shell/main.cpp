// The viewer program: the application object and the main window, nothing else.
#include "Application.h"
#include "Logo.h"
#include "MainForm.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    try {
        application.setWindowIcon(DrawApplicationIcon());
        TMainform mainform;
        mainform.showMaximized();
        application.exec();
    } catch (const std::exception& error) {
        // Only start-up itself can get here; the event loop shows its own errors.
        TApplication::OnApplicationException(error);
    }
    return 0;
}
