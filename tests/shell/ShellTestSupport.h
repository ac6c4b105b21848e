// Helpers of the shell's tests: an analysis window stand-in and a hand that answers modal dialogs.
#pragma once

#include "AnalysisWindowInterface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

/// Stands in for an analysis window and records what the main window asks of it.
class TFakeAnalysisWindow : public QWidget, public TAnalysisWindowInterface
{
public:
    explicit TFakeAnalysisWindow(QStringList* closeLog = nullptr, QString name = {})
        : closeLog(closeLog), name(std::move(name))
    {
    }

    bool HasAnalysis() const override { return hasAnalysis; }
    bool HasVisibleSeries() const override { return visibleSeries; }
    void OnActivate() override { ++activations; }
    void UpdateCaptions() override { ++captionUpdates; }
    void SaveChart() override { ++saves; }
    void PrintChart() override { ++prints; }
    void PrintPreview() override { ++previews; }
    void CopyChart() override { ++copies; }

    bool hasAnalysis = false;
    bool visibleSeries = false;
    int activations = 0;
    int captionUpdates = 0;
    int saves = 0;
    int prints = 0;
    int previews = 0;
    int copies = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (closeLog)
            closeLog->append(name);
        event->accept();
    }

private:
    QStringList* closeLog;
    QString name;
};

/// What a modal dialog showed when it was answered.
struct TShownDialog
{
    QString title;
    QString text; ///< a message box's text; empty for other dialogs
};

/// Answers every modal dialog that opens while `action` runs: records it and lets `answer` close it (by default
/// it is rejected; a dialog that `answer` left open is rejected next). Returns the dialogs in the order they
/// appeared.
inline QList<TShownDialog> AnswerDialogsDuring(const std::function<void()>& action,
                                               const std::function<void(QDialog&)>& answer = {})
{
    QList<TShownDialog> shown;
    QPointer<QDialog> answered; // cleared when a dialog from the stack is gone
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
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
