#include "MessageBoxes.h"

#include <QMessageBox>

bool TQtMessageBoxes::AskYesNo(QWidget* owner, const QString& caption, const QString& text, TQuestionIcon icon)
{
    QMessageBox box(icon == TQuestionIcon::Warning ? QMessageBox::Warning : QMessageBox::Question, caption, text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    return box.exec() == QMessageBox::Yes;
}

void TQtMessageBoxes::ShowMessage(QWidget* owner, const QString& caption, const QString& text, TMessageIcon icon)
{
    QMessageBox box(icon == TMessageIcon::Information ? QMessageBox::Information : QMessageBox::Critical, caption, text,
                    QMessageBox::Ok, owner);
    box.exec();
}

void ShowError(TMessageBoxes& boxes, QWidget* owner, const TLanguage& language, const TError& error)
{
    boxes.ShowMessage(owner, language.Text(TxtError), error.Message(language), TMessageIcon::Error);
}
