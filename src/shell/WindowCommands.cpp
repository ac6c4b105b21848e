// The commands of the Window menu and of the help menu.
#include "MainForm.h"

#include "DialogAbout.h"

#include <QMdiSubWindow>

void TMainform::ActionTileHorizontalExecute()
{
    // QMdiArea only tiles in a grid; this stacks the windows one above the other at full width.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* subWindow : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (subWindow->isVisible() && !subWindow->isMinimized())
            windows.append(subWindow);
    }
    if (windows.isEmpty())
        return;
    const QRect area = MdiArea->viewport()->rect();
    const int height = area.height() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(0, i * height, area.width(), height);
    }
}

void TMainform::ActionMinimizeAllExecute()
{
    for (QMdiSubWindow* subWindow : MdiArea->subWindowList())
        subWindow->showMinimized();
}

void TMainform::ActionAboutExecute()
{
    DialogAbout->exec();
}
