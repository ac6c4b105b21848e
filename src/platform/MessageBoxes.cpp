#include "MessageBoxes.h"

#include <QMessageBox>

namespace {

class QtMessageBoxes : public TMessageBoxes
{
public:
    bool AskYesNo(QWidget* owner, const QString& caption, const QString& text, TQuestionIcon icon) override
    {
        QMessageBox box(icon == TQuestionIcon::Warning ? QMessageBox::Warning : QMessageBox::Question, caption, text,
                        QMessageBox::Yes | QMessageBox::No, owner);
        return box.exec() == QMessageBox::Yes;
    }

    void ShowMessage(QWidget* owner, const QString& caption, const QString& text, TMessageIcon icon) override
    {
        QMessageBox box(icon == TMessageIcon::Information ? QMessageBox::Information : QMessageBox::Critical, caption,
                        text, QMessageBox::Ok, owner);
        box.exec();
    }
};

QtMessageBoxes qtBoxes;
TMessageBoxes* currentBoxes = &qtBoxes;

} // namespace

TMessageBoxes& MessageBoxes()
{
    return *currentBoxes;
}

void SetMessageBoxes(TMessageBoxes* boxes)
{
    currentBoxes = boxes ? boxes : &qtBoxes;
}
