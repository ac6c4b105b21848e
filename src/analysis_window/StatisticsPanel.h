// The statistics of what the active analysis window shows: for each ticked channel its extremes with their times
// and its mean over the stretch in view, the outputs' time on and starts, and the stretch's volume and energy.
#pragma once

#include "AnalysisViewModel.h"

#include <QDockWidget>
#include <QPointer>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

class TStatisticsPanel : public QDockWidget
{
    Q_OBJECT

public:
    TStatisticsPanel(const TLanguage& language, QWidget* parent);
    ~TStatisticsPanel() override;

    /// Follows this window's model from now on, every step and zoom of it; none leaves the panel empty.
    void Follow(TAnalysisViewModel* model);
    void UpdateCaptions();
    /// What Copy puts on the clipboard: the table as lines of tab-separated cells, then the totals.
    QString CopyText() const;

signals:
    /// The width that shows every column, told once, when the table is first filled.
    void widthWanted(int width);

private:
    void refreshSoon();
    void refresh();

    const TLanguage& Language;
    QPointer<TAnalysisViewModel> Model;
    QList<QMetaObject::Connection> Connections;
    QTimer* RefreshTimer;
    QLabel* Stretch;
    QTableWidget* Table;
    QLabel* Totals;
    QPushButton* ButtonCopy;
    bool WidthTold = false;
};
