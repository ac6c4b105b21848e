// Stand-ins for the platform's dialogs and message boxes: they answer as a test tells them and record what they were
// asked and what they showed.
#pragma once

#include "CommonDialogs.h"
#include "MessageBoxes.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

/// File and colour dialogs. The file dialog answers with the next of Answers, or is cancelled when none is left.
class TRecordedDialogs : public TCommonDialogs
{
public:
    struct TFileDialog
    {
        /// The file name the dialog proposed.
        QString Proposed;
        QString Filter;
        QString InitialFolder;
        QString DefaultExtension;
        bool Open;
    };

    bool ShowFileDialog(QString& path, QWidget*, const QString& filter, const QString& initialFolder,
                        const QString& defaultExtension, bool open, const QLocale&) override
    {
        FileDialogs.push_back({path, filter, initialFolder, defaultExtension, open});
        if (Answers.empty())
            return false;
        path = Answers.front();
        Answers.pop_front();
        return true;
    }
    /// Keeps the colour unless a test set ColourAnswer.
    void ShowColorDialog(std::int32_t& colour, QWidget*, const ChildSettings&) override
    {
        ++ColourDialogs;
        if (ColourAnswer >= 0)
            colour = ColourAnswer;
    }

    /// Answers with DateAnswer unless it is none, which cancels.
    bool ShowDateDialog(QDate& date, QWidget*, const QString& title, const QList<QDate>& days, const QLocale&) override
    {
        DateDialogs.push_back({title, days, date});
        if (!DateAnswer)
            return false;
        date = *DateAnswer;
        return true;
    }

    /// The initial folders of the file dialogs shown, in order.
    QStringList InitialFolders() const
    {
        QStringList folders;
        for (const TFileDialog& dialog : FileDialogs)
            folders << dialog.InitialFolder;
        return folders;
    }

    std::deque<QString> Answers;
    std::vector<TFileDialog> FileDialogs;
    std::int32_t ColourAnswer = -1;
    int ColourDialogs = 0;
    struct TDateDialog
    {
        QString Title;
        QList<QDate> Days;
        QDate Proposed;
    };
    std::vector<TDateDialog> DateDialogs;
    std::optional<QDate> DateAnswer;
};

/// Message boxes. A question is answered with the next of Answers, or No when none is left.
class TRecordedBoxes : public TMessageBoxes
{
public:
    struct TShown
    {
        QString Caption;
        QString Text;
        TMessageIcon Icon;
    };

    bool AskYesNo(QWidget*, const QString&, const QString& text, TQuestionIcon) override
    {
        Questions << text;
        if (Answers.empty())
            return false;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void ShowMessage(QWidget*, const QString& caption, const QString& text, TMessageIcon icon) override
    {
        Shown.push_back({caption, text, icon});
    }

    /// The texts of the error boxes shown, in order.
    QStringList Errors() const { return texts(TMessageIcon::Error); }
    /// The texts of the information boxes shown, in order.
    QStringList Information() const { return texts(TMessageIcon::Information); }
    /// The texts of the error boxes shown since the last call.
    QStringList TakeErrors()
    {
        const QStringList errors = Errors();
        std::erase_if(Shown, [](const TShown& shown) { return shown.Icon == TMessageIcon::Error; });
        return errors;
    }

    std::deque<bool> Answers;
    QStringList Questions;
    std::vector<TShown> Shown;

private:
    QStringList texts(TMessageIcon icon) const
    {
        QStringList shown;
        for (const TShown& box : Shown) {
            if (box.Icon == icon)
                shown << box.Text;
        }
        return shown;
    }
};
