// Yes/No questions and information boxes behind one interface, so that tests can answer them.
#pragma once

#include <QString>

class QWidget;

enum class TQuestionIcon
{
    Warning,
    Question
};

class TMessageBoxes
{
public:
    virtual ~TMessageBoxes() = default;
    /// A Yes/No question; true for Yes.
    virtual bool AskYesNo(QWidget* owner, const QString& caption, const QString& text, TQuestionIcon icon) = 0;
    /// An information box with an OK button; returns when the user has closed it.
    virtual void ShowInformation(QWidget* owner, const QString& caption, const QString& text) = 0;
};

/// The questions in use: Qt's own, unless a test has put others in place.
TMessageBoxes& MessageBoxes();
/// Puts other boxes in place; nullptr restores Qt's own. The caller keeps ownership.
void SetMessageBoxes(TMessageBoxes* boxes);
