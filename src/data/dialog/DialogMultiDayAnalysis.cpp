#include "DialogMultiDayAnalysis.h"

#include "CommonDialogs.h"
#include "Error.h"
#include "MultiDayTarget.h"
#include "Platform.h"
#include "SystemPath.h"
#include "TextTable.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace {

// Repainting the progress bar after every file would slow a long range down noticeably.
constexpr qint64 ProgressIntervalMs = 40;

// Everything up to and including the last separator.
QString folderPart(const QString& path)
{
    const QString portable = QDir::fromNativeSeparators(path);
    return QDir::toNativeSeparators(portable.left(portable.lastIndexOf(u'/') + 1));
}

// The fields show paths as a person reads them, and give back the path that what they show names.
void showPath(QLineEdit* field, const QString& path)
{
    field->setText(DisplayPath(path));
}

QString pathIn(const QLineEdit* field)
{
    return PathFromShown(field->text());
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// While a range loads, the event loop runs between two files so that the dialog repaints and the window manager
// sees a living program; every input event is swallowed here, and Esc is noted. A box shown during the load
// (the error of one file) takes its input as usual.
class TLoadingInput : public QObject
{
public:
    explicit TLoadingInput(const QDialog& dialog) : Dialog(dialog) { qApp->installEventFilter(this); }
    ~TLoadingInput() override { qApp->removeEventFilter(this); }
    TLoadingInput(const TLoadingInput&) = delete;
    TLoadingInput& operator=(const TLoadingInput&) = delete;

    /// Lets the pending events through; true once Esc was pressed during the load.
    bool EscPressed()
    {
        QCoreApplication::processEvents();
        return Esc;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != &Dialog)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
                Esc = true;
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }

private:
    const QDialog& Dialog;
    bool Esc = false;
};

TDialogMultiDayAnalysis::TDialogMultiDayAnalysis(TPlatform& platform, const TLanguage& language, QWidget* parent)
    : QDialog(parent), Platform(platform), Language(language)
{
    setObjectName(QStringLiteral("DialogMultiDayAnalysis"));
    // A fixed-size dialog: a title and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    LabelFrom = new QLabel(Bevel1);
    LabelFrom->setObjectName(QStringLiteral("LabelFrom"));
    PathFrom = new QLineEdit(Bevel1);
    PathFrom->setObjectName(QStringLiteral("PathFrom"));
    SelectFrom = makeButton(Bevel1, QStringLiteral("SelectFrom"));
    LabelTo = new QLabel(Bevel1);
    LabelTo->setObjectName(QStringLiteral("LabelTo"));
    PathTo = new QLineEdit(Bevel1);
    PathTo->setObjectName(QStringLiteral("PathTo"));
    SelectTo = makeButton(Bevel1, QStringLiteral("SelectTo"));
    LabelFrom->setBuddy(PathFrom);
    LabelTo->setBuddy(PathTo);
    ProgressBar = new QProgressBar(Bevel1);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);

    auto* fields = new QGridLayout(Bevel1);
    fields->addWidget(LabelFrom, 0, 0);
    fields->addWidget(PathFrom, 0, 1);
    fields->addWidget(SelectFrom, 0, 2);
    fields->addWidget(LabelTo, 1, 0);
    fields->addWidget(PathTo, 1, 1);
    fields->addWidget(SelectTo, 1, 2);
    fields->addWidget(ProgressBar, 2, 0, 1, 3);
    fields->setColumnStretch(1, 1);
    fields->setVerticalSpacing(10);

    LabelAbort = new QLabel(this);
    LabelAbort->setObjectName(QStringLiteral("LabelAbort"));
    // The dialog keeps its size when the label comes and goes.
    QSizePolicy keepPlace = LabelAbort->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    LabelAbort->setSizePolicy(keepPlace);
    ExecuteBtn = makeButton(this, QStringLiteral("ExecuteBtn"));
    CancelBtn = makeButton(this, QStringLiteral("CancelBtn"));
    OkBtn = makeButton(this, QStringLiteral("OkBtn"), QStringLiteral("&OK"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LabelAbort, 1);
    buttons->addWidget(ExecuteBtn);
    // OK takes Cancel's place when the range has loaded.
    buttons->addWidget(CancelBtn);
    buttons->addWidget(OkBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(SelectFrom, &QPushButton::clicked, this,
            [this] { ReportErrors(Platform.Boxes, this, Language, [this] { SelectFromClick(); }); });
    connect(SelectTo, &QPushButton::clicked, this,
            [this] { ReportErrors(Platform.Boxes, this, Language, [this] { SelectToClick(); }); });
    connect(ExecuteBtn, &QPushButton::clicked, this,
            [this] { ReportErrors(Platform.Boxes, this, Language, [this] { ExecuteBtnClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, &TDialogMultiDayAnalysis::CancelBtnClick);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TDialogMultiDayAnalysis::SetTarget(TMultiDayTarget* window, const QString& folder)
{
    TargetWindow = window;
    LastFolder = folder;
    showPath(PathFrom, folder);
    showPath(PathTo, folder);
}

QString TDialogMultiDayAnalysis::GetLastFolder() const
{
    // A folder handed in without its trailing separator, as Open stores it, stays that folder and not its parent.
    if (IsFolder(LastFolder) && !QDir::fromNativeSeparators(LastFolder).endsWith(u'/'))
        return LastFolder + QDir::separator();
    return folderPart(LastFolder);
}

std::pair<QString, QString> TDialogMultiDayAnalysis::GetRange() const
{
    return {pathIn(PathFrom), pathIn(PathTo)};
}

void TDialogMultiDayAnalysis::StartOnShow(const QString& firstPath, const QString& lastPath)
{
    showPath(PathFrom, firstPath);
    showPath(PathTo, lastPath);
    StartPending = true;
}

void TDialogMultiDayAnalysis::setVisible(bool visible)
{
    // The texts first, so that the dialog is centred in the size of the current language.
    if (visible && !isVisible()) {
        FormShow();
        Bevel1->layout()->activate();
        layout()->activate();
    }
    QDialog::setVisible(visible);
    if (visible && StartPending) {
        QTimer::singleShot(0, this, [this] {
            ReportErrors(Platform.Boxes, this, Language, [this] { ExecuteBtnClick(); });
            StartPending = false;
        });
    }
}

void TDialogMultiDayAnalysis::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        fitPathsToScreen();
        centreOnOwner();
    }
}

void TDialogMultiDayAnalysis::fitPathsToScreen()
{
    // Room for a folder path of a usual depth in every language, less on a screen too narrow for it.
    const int usualWidth = PathFrom->fontMetrics().averageCharWidth() * 55;
    const auto setPathWidth = [this](int width) {
        for (QLineEdit* path : {PathFrom, PathTo})
            path->setMinimumWidth(width);
        // The fields' new width reaches the dialog's size only when their frame says that it changed.
        Bevel1->updateGeometry();
    };
    setPathWidth(usualWidth);
    const int overflow = sizeHint().width() - RoomForDialog(*screen()).width();
    if (overflow > 0)
        setPathWidth(std::max(usualWidth - overflow, usualWidth / 3));
    layout()->activate();
}

void TDialogMultiDayAnalysis::centreOnOwner()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    // Qt's own placement guesses the window frame and lands well off the middle under some window managers. The
    // dialog's frame is known once it was shown; before, the owner's is the best guess.
    const auto frameOf = [](const QWidget& window) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    QMargins frame = frameOf(*this);
    if (frame.isNull())
        frame = frameOf(*owner);
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(owner->frameGeometry().center());
    // The geometry without the frame: what move() means differs while the frame is not known yet.
    setGeometry(outer.marginsRemoved(frame));
}

void TDialogMultiDayAnalysis::FormShow()
{
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    setState(TState::Editing);
    setWindowTitle(Language.Text(TxtMultiDayAnalysis) + u':');
    LabelFrom->setText(Language.Text(TxtFromDate) + u':');
    LabelTo->setText(Language.Text(TxtToDate) + u':');
    SelectFrom->setText(Language.Text(TxtBrowse));
    SelectTo->setText(Language.Text(TxtBrowse));
    LabelAbort->setText(Language.Text(TxtPressEscToCancel));
    ExecuteBtn->setText(Language.Text(TxtAnalyse));
    CancelBtn->setText(Language.Text(TxtCancel));
    EndChosen = false;
}

void TDialogMultiDayAnalysis::setState(TState state)
{
    State = state;
    const bool editing = state == TState::Editing;
    const bool done = state == TState::Done;
    for (QWidget* widget : {static_cast<QWidget*>(PathFrom), static_cast<QWidget*>(PathTo)})
        widget->setEnabled(!done);
    for (QPushButton* button : {SelectFrom, SelectTo, ExecuteBtn, CancelBtn})
        button->setEnabled(editing);
    ExecuteBtn->setVisible(!done);
    CancelBtn->setVisible(!done);
    OkBtn->setVisible(done);
    ExecuteBtn->setDefault(!done);
    OkBtn->setDefault(done);
    LabelAbort->setVisible(state == TState::Loading);
    if (done)
        OkBtn->setFocus();
}

bool TDialogMultiDayAnalysis::chooseFile(QLineEdit* field)
{
    const QString filter = FileFilter({TFileKind::LogFile, TFileKind::Any}, Language);
    // A field that already names a file opens the dialog in that file's folder.
    const QString current = pathIn(field);
    const QString initialFolder =
        IsRegularFile(current) ? QDir::toNativeSeparators(QFileInfo(current).absolutePath()) : current;
    QString path;
    if (!Platform.Dialogs.ShowFileDialog(path, this, filter, initialFolder, QStringLiteral("CSV"), true,
                                         Language.Locale()))
        return false;
    showPath(field, path);
    return true;
}

void TDialogMultiDayAnalysis::SelectFromClick()
{
    if (!chooseFile(PathFrom))
        return;
    LastFolder = folderPart(pathIn(PathFrom));
    // The last file is looked for where the first one is, until the user chose it.
    if (!EndChosen)
        showPath(PathTo, LastFolder);
}

void TDialogMultiDayAnalysis::SelectToClick()
{
    if (chooseFile(PathTo))
        EndChosen = true;
}

void TDialogMultiDayAnalysis::CancelBtnClick()
{
    TargetWindow = nullptr;
    QDialog::reject();
}

void TDialogMultiDayAnalysis::reject()
{
    if (State == TState::Done)
        accept();
    else if (State == TState::Editing)
        CancelBtnClick();
}

void TDialogMultiDayAnalysis::ExecuteBtnClick()
{
    if (!TargetWindow)
        throw TError(TxtMsgNoMoreWindows);
    LoadRange(pathIn(PathFrom), pathIn(PathTo));
}

void TDialogMultiDayAnalysis::LoadRange(const QString& firstPath, const QString& lastPath)
{
    setState(TState::Loading);
    StopToClose = false;
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    TLoadingInput input(*this);
    input.EscPressed(); // shows the Esc label at once, and forgets a press before the load
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    const TRangeReport report = TargetWindow->LoadLogs(firstPath, lastPath, [&](const TRangeProgress& progress) {
        const qsizetype count = progress.Range.Files.size();
        if (progress.FilesDone == 0) {
            ProgressBar->setRange(0, int(count));
            return true;
        }
        if (progress.Failure)
            Platform.Boxes.ShowMessage(this, Language.Text(TxtError), progress.Failure->NamedMessage(Language),
                                       TMessageIcon::Error);
        if (progress.FilesDone == 1 || progress.FilesDone == count || sinceProgress.hasExpired(ProgressIntervalMs)) {
            ProgressBar->setValue(int(progress.FilesDone));
            sinceProgress.restart();
        }
        return !input.EscPressed() && !StopToClose;
    });
    if (report.Stopped) {
        ProgressBar->setValue(0);
        setState(TState::Editing);
        if (StopToClose) {
            CancelBtnClick();
            return;
        }
        Platform.Boxes.ShowMessage(this, Language.Text(TxtInformation), Language.Text(TxtAbortedByUser),
                                   TMessageIcon::Information);
        return;
    }
    if (report.Failure) {
        // The window is left empty, not with a part of the range or the caption of one, and the user can try again.
        setState(TState::Editing);
        for (QLineEdit* field : {PathFrom, PathTo}) {
            if (report.Failure->Entry() == TxtMsgOpenFileError && pathIn(field) == report.FailedFile) {
                field->setFocus();
                field->selectAll();
                break;
            }
        }
        ShowError(Platform.Boxes, this, Language, *report.Failure);
        return;
    }
    if (ChoosesOneFile(firstPath, lastPath)) {
        Platform.Boxes.ShowMessage(this, Language.Text(TxtInformation), Language.Text(TxtMsgOnlyOneDay),
                                   TMessageIcon::Information);
        accept();
        return;
    }
    setState(TState::Done);
    if (StartPending)
        accept();
}
