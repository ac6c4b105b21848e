// Yes/No questions and messages behind one interface, so that tests can answer and read them.
#pragma once

#include "Error.h"

#include <QString>

class QWidget;

enum class TQuestionIcon
{
    Warning,
    Question
};

enum class TMessageIcon
{
    Information,
    Error
};

class TMessageBoxes
{
public:
    virtual ~TMessageBoxes() = default;
    /// A Yes/No question; true for Yes.
    virtual bool AskYesNo(QWidget* owner, const QString& caption, const QString& text, TQuestionIcon icon) = 0;
    /// A message with an OK button.
    virtual void ShowMessage(QWidget* owner, const QString& caption, const QString& text, TMessageIcon icon) = 0;
};

/// Qt's own message boxes.
class TQtMessageBoxes : public TMessageBoxes
{
public:
    bool AskYesNo(QWidget* owner, const QString& caption, const QString& text, TQuestionIcon icon) override;
    void ShowMessage(QWidget* owner, const QString& caption, const QString& text, TMessageIcon icon) override;
};

/// Shows the error in an error box over `owner`, in the user's language.
void ShowError(TMessageBoxes& boxes, QWidget* owner, const TLanguage& language, const TError& error);

/// Runs a command of the user's; an error it raises is shown in an error box over `owner` and the run goes on, so that
/// no error leaves an event handler.
template <typename TAction>
void ReportErrors(TMessageBoxes& boxes, QWidget* owner, const TLanguage& language, TAction&& action)
{
    try {
        action();
    } catch (const TError& error) {
        ShowError(boxes, owner, language, error);
    }
}
