// Answering the modal dialogs that the code under test opens. A deadline turns a dialog that never comes, or never
// goes, into a failed test instead of a run that hangs.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

/// What a modal dialog showed when it was answered.
struct TShownDialog
{
    QString title;
    QString text; ///< a message box's text; empty for other dialogs
};

/// How long a test waits for a dialog to appear, or to close after its answer: far longer than either takes.
inline constexpr std::chrono::seconds DialogDeadline{10};

/// Fails the running test for the dialog it waited for, naming what is open instead, and closes every open dialog
/// past any override that would keep it open, so that the code under test can return. With no dialog to close it
/// never would: the program stops.
inline void GiveUpWaitingFor(const char* awaited)
{
    QList<QDialog*> open;
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
            open.append(dialog);
            names.append(u'"' + dialog->windowTitle() + QStringLiteral("\" (") +
                         QString::fromLatin1(dialog->metaObject()->className()) + u')');
        }
    }
    ADD_FAILURE() << "Waited " << DialogDeadline.count() << " s for " << awaited << "; "
                  << (names.isEmpty() ? QStringLiteral("no dialog is open")
                                      : QStringLiteral("still open: ") + names.join(u", "))
                         .toStdString();
    if (open.isEmpty())
        qFatal("Stopped: no dialog to close, so the code under test would never return");
    for (QDialog* dialog : open)
        dialog->QDialog::done(QDialog::Rejected);
}

/// Answers every modal dialog that opens while `action` runs: records it and lets `answer` close it (by default
/// it is rejected; a dialog that `answer` left open is rejected next). Returns the dialogs in the order they
/// appeared. `awaited` names the dialog the test waits for ("the error box"): when the action still runs
/// DialogDeadline after it began or after the last new dialog, the test fails with that name.
inline QList<TShownDialog> AnswerDialogsDuring(const char* awaited, const std::function<void()>& action,
                                               const std::function<void(QDialog&)>& answer = {})
{
    QList<TShownDialog> shown;
    QPointer<QDialog> answered; // cleared when a dialog from the stack is gone
    QDeadlineTimer deadline(DialogDeadline);
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
        if (deadline.hasExpired()) {
            GiveUpWaitingFor(awaited);
            deadline.setRemainingTime(DialogDeadline);
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            answered = nullptr;
            return;
        }
        if (dialog == answered) {
            dialog->reject();
            return;
        }
        answered = dialog;
        deadline.setRemainingTime(DialogDeadline);
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        shown.append({dialog->windowTitle(), box ? box->text() : QString()});
        if (answer)
            answer(*dialog);
        else
            dialog->reject();
    });
    watcher.start();
    action();
    return shown;
}
