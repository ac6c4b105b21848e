/*
 * Asks questions and shows messages in modal Qt boxes, with the text first passed through
 * DisplayPath so that name bytes that are not UTF-8 read as characters; ShowError captions the box
 * with the language's TxtError text.
 */
#include "MessageBoxes.h"

#include "SystemPath.h"

#include <QMessageBox>

bool TQtMessageBoxes::AskYesNo(QWidget* owner, const QString& caption, const QString& text, TQuestionIcon icon)
{
    QMessageBox box(icon == TQuestionIcon::Warning ? QMessageBox::Warning : QMessageBox::Question, caption,
                    DisplayPath(text), QMessageBox::Yes | QMessageBox::No, owner);
    // Any result other than Yes counts as No, closing the box included.
    return box.exec() == QMessageBox::Yes;
}

void TQtMessageBoxes::ShowMessage(QWidget* owner, const QString& caption, const QString& text, TMessageIcon icon)
{
    // The files a message names are shown as a person reads them.
    QMessageBox box(icon == TMessageIcon::Information ? QMessageBox::Information : QMessageBox::Critical, caption,
                    DisplayPath(text), QMessageBox::Ok, owner);
    box.exec();
}

void ShowError(TMessageBoxes& boxes, QWidget* owner, const TLanguage& language, const TError& error)
{
    // The text is what UsersError makes of the error, in the language given.
    boxes.ShowMessage(owner, language.Text(TxtError), UsersError(error).Message(language), TMessageIcon::Error);
}
