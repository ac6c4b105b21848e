// The about box: the maker's logo, product and version, the licence notice, the maker's address and links.
#pragma once

#include "TextTable.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

/// Created once with the main window and shown modally by the About command; its texts follow the user's language
/// at each show.
class TDialogAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TDialogAbout(const TLanguage& language, QWidget* parent = nullptr);

    /// Opens a new message to the maker in the user's mail program.
    void LabelMailToClick();
    /// Opens the maker's web site in the user's browser.
    void LabelWebLinkClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();

    const TLanguage& Language;

    QLabel* VarnoLogo;
    QLabel* LabelAppName;
    QLabel* LabelVersion;
    QPlainTextEdit* Disclaimer;
    QLabel* LabelByOrderOf;
    QLabel* LabelLicence;
    QPlainTextEdit* Memo1;
    QLabel* LabelCountry;
    QLabel* LabelMailTo;
    QLabel* LabelWebLink;
    QPushButton* OKBtn;
};
