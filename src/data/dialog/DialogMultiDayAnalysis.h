// The multi-day dialog: the user picks the first and the last daily file, and the files of the days in between
// load one after another into an analysis window.
#pragma once

#include "TextTable.h"

#include <QDialog>

#include <utility>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TLoadingInput;
class TMultiDayTarget;
struct TPlatform;

/// Created once and reused: SetTarget, then exec(). It ends with OK once a range (or a single day) went into the
/// target, with Cancel when the user gave up; after OK, GetLastFolder is the folder to remember. Errors are shown in
/// error boxes, each file that fails as it fails, and the dialog stays open for corrections. While files load it
/// keeps painting and takes no input but Esc, which stops the load between two files.
class TDialogMultiDayAnalysis : public QDialog
{
public:
    /// The browse buttons ask with the platform's file dialog; its message boxes tell, in the user's language.
    TDialogMultiDayAnalysis(TPlatform& platform, const TLanguage& language, QWidget* parent = nullptr);

    /// The window to load into (not owned) and the folder both path fields start with.
    void SetTarget(TMultiDayTarget* window, const QString& folder);
    /// The folder of the first file chosen with the browse button, with its trailing separator; else the folder
    /// handed to SetTarget, up to its last separator.
    QString GetLastFolder() const;
    /// The first and the last file loaded, as the fields name them.
    std::pair<QString, QString> GetRange() const;
    /// Fills both path fields and starts the load as soon as the dialog shows; a load that goes through closes
    /// the dialog with OK. Call after SetTarget.
    void StartOnShow(const QString& firstPath, const QString& lastPath);

    /// A range is loading into the target window.
    bool IsLoading() const { return State == TState::Loading; }
    /// The program is closing: a load stops after the file being read, without a word, and the dialog closes with
    /// Cancel.
    void StopLoadingToClose() { StopToClose = true; }

    /// Showing runs FormShow: the texts in the current language and the editing state.
    void setVisible(bool visible) override;
    /// Esc and the close button: Cancel while editing, OK once a range is loaded, nothing while loading.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class TState
    {
        Editing,
        Loading,
        Done
    };

    void FormShow();
    void fitPathsToScreen();
    void centreOnOwner();
    void SelectFromClick();
    void SelectToClick();
    void ExecuteBtnClick();
    void CancelBtnClick();
    /// Loads the files of the two fields, one day when they are the same.
    void LoadRange(const QString& firstPath, const QString& lastPath);
    bool chooseFile(QLineEdit* field);
    void setState(TState state);

    TPlatform& Platform;
    const TLanguage& Language;
    TMultiDayTarget* TargetWindow = nullptr;
    QString LastFolder;
    bool EndChosen = false;
    bool StartPending = false;
    bool StopToClose = false;
    TState State = TState::Editing;

    QFrame* Bevel1 = nullptr;
    QLabel* LabelFrom = nullptr;
    QLineEdit* PathFrom = nullptr;
    QPushButton* SelectFrom = nullptr;
    QLabel* LabelTo = nullptr;
    QLineEdit* PathTo = nullptr;
    QPushButton* SelectTo = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* LabelAbort = nullptr;
    QPushButton* ExecuteBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OkBtn = nullptr;
};
