// The commands of the Window menu and of the help menu.
#include "MainForm.h"

#include "DialogAbout.h"
#include "Guide.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>

using namespace Qt::StringLiterals;

void TMainform::ActionTileHorizontalExecute()
{
    // QMdiArea only tiles in a grid; this stacks the windows one above the other at full width.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* subWindow : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden and minimised windows are left out, so they keep their place and take no share of
        // the height.
        if (subWindow->isVisible() && !subWindow->isMinimized())
            windows.append(subWindow);
    }
    if (windows.isEmpty())
        return;
    const QRect area = MdiArea->viewport()->rect();
    // Integer division: three windows in a 500-pixel viewport get 166 pixels each, leaving 2
    // pixels unused at the bottom.
    const int height = area.height() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        // Restores maximised windows first so the geometry set next takes effect.
        windows[i]->showNormal();
        windows[i]->setGeometry(0, i * height, area.width(), height);
    }
}

void TMainform::fillWindowMenu()
{
    // Rebuilt on each call, so windows closed since the last fill drop out; the arrangement
    // commands are added back first.
    MenuWindow->clear();
    MenuWindow->addActions({ActionCascade, ActionTileHorizontal, ActionMinimizeAll});
    const QList<QMdiSubWindow*> windows = MdiArea->subWindowList(QMdiArea::CreationOrder);
    if (!windows.isEmpty())
        MenuWindow->addSeparator();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* subWindow = windows[i];
        QString title = subWindow->windowTitle();
        // Numbered from 1 with an ampersand mnemonic; ampersands in the title are doubled so they
        // show as themselves rather than underlining the next letter.
        QAction* item =
            MenuWindow->addAction(u'&' + QString::number(i + 1) + u' ' + title.replace(u'&', QStringLiteral("&&")));
        item->setCheckable(true);
        item->setChecked(subWindow == MdiArea->currentSubWindow());
        connect(item, &QAction::triggered, this, [this, subWindow] {
            // A minimised window is restored before activation so that choosing it brings it into
            // view.
            if (subWindow->isMinimized())
                subWindow->showNormal();
            MdiArea->setActiveSubWindow(subWindow);
        });
    }
}

void TMainform::ActionMinimizeAllExecute()
{
    for (QMdiSubWindow* subWindow : MdiArea->subWindowList())
        subWindow->showMinimized();
}

void TMainform::ActionHelpExecute()
{
    const QString page = GuidePage(QCoreApplication::applicationDirPath(), TextRows[Language.Row()].Code);
    // An empty page is reported as a missing guide; otherwise a failure of the desktop opener is
    // shown with the page path.
    if (page.isEmpty()) {
        Platform.Boxes.ShowMessage(this, Language.Text(TxtInformation) + u':', Language.Text(TxtMsgGuideMissing),
                                   TMessageIcon::Information);
        return;
    }
    if (!Platform.Programs.StartProgram(DesktopOpener, {page}))
        Platform.Boxes.ShowMessage(this, Language.Text(TxtError) + u':',
                                   Language.Text(TxtMsgGuideNotOpened) + u"\n\n"_s + page, TMessageIcon::Error);
}

void TMainform::ActionAboutExecute()
{
    DialogAbout->exec();
}
