// Yes/No questions and messages behind one interface, so that tests can answer and read them.
#pragma once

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
