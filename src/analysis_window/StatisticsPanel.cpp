/*
 * A dock panel that shows figures for what a followed view model has in view: a line for the
 * stretch, a read-only table, the totals, and a button that copies them as tab-separated text.
 * Model, channel and live changes only restart a zero-interval single-shot timer, so one
 * navigation step gives one refresh, and nothing is worked out while the panel is hidden. The
 * table's first row is its header, and the first refresh with rows emits the width the panel
 * wants, once.
 */
#include "StatisticsPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

// Stacks the stretch line, the table, the totals and the copy button; the table takes all spare
// height, and the button sits at the right.
TStatisticsPanel::TStatisticsPanel(const TLanguage& language, QWidget* parent)
    : QDockWidget(parent), Language(language), RefreshTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("StatisticsPanel"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    Stretch = new QLabel(content);
    Stretch->setObjectName(QStringLiteral("StatisticsStretch"));
    Table = new QTableWidget(content);
    Table->setObjectName(QStringLiteral("StatisticsTable"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Totals = new QLabel(content);
    Totals->setObjectName(QStringLiteral("StatisticsTotals"));
    ButtonCopy = new QPushButton(content);
    ButtonCopy->setObjectName(QStringLiteral("StatisticsCopy"));
    layout->addWidget(Stretch);
    layout->addWidget(Table, 1);
    layout->addWidget(Totals);
    layout->addWidget(ButtonCopy, 0, Qt::AlignRight);
    setWidget(content);
    // A navigation step changes the axis, the series and the track bar at once: the figures are worked out once.
    RefreshTimer->setSingleShot(true);
    // Interval 0 fires once control returns to the event loop, after the step's other signals have
    // been handled. start() on a timer that is already running restarts it, so repeated calls
    // still give one timeout.
    RefreshTimer->setInterval(0);
    connect(RefreshTimer, &QTimer::timeout, this, &TStatisticsPanel::refresh);
    connect(ButtonCopy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(CopyText()); });
    // Worked out only while they are seen.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refreshSoon();
    });
    UpdateCaptions();
}

TStatisticsPanel::~TStatisticsPanel()
{
    // The model's signals, the panel's own while it goes (it is hidden) and those of its children reach the members.
    for (const QMetaObject::Connection& connection : Connections)
        disconnect(connection);
    disconnect(this, nullptr, this, nullptr);
    // Children are deleted here, while the members they reach still exist, rather than later in
    // the QObject destructor.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

// Drops the old model's connections before following model; following the same model again does
// nothing, and a null model leaves the panel empty at its next refresh.
void TStatisticsPanel::Follow(TAnalysisViewModel* model)
{
    if (model == Model)
        return;
    for (const QMetaObject::Connection& connection : Connections)
        disconnect(connection);
    Connections.clear();
    Model = model;
    // What is in view, the channels ticked and named, and the data that following brings: one operation may change
    // several of them, and the figures are worked out once for all.
    if (model) {
        Connections << connect(model, &TAnalysisViewModel::viewportChanged, this, &TStatisticsPanel::refreshSoon);
        Connections << connect(model, &TAnalysisViewModel::channelsChanged, this, &TStatisticsPanel::refreshSoon);
        Connections << connect(&model->Live(), &TLiveSession::liveChanged, this, &TStatisticsPanel::refreshSoon);
    }
    refreshSoon();
}

void TStatisticsPanel::UpdateCaptions()
{
    setWindowTitle(Language.Text(TxtStatistics));
    ButtonCopy->setText(Language.Text(TxtCopy));
    refreshSoon();
}

// The header and each row go on one tab-separated line, followed by the totals one per line.
// Everything is worked out again from the model rather than read from the widgets, and the text is
// empty when nothing is shown.
QString TStatisticsPanel::CopyText() const
{
    const std::optional<TShownAnalysis> shown = Model ? Model->Shown() : std::nullopt;
    if (!shown)
        return {};
    QStringList lines;
    for (const QStringList& row : StatisticsTable(*shown))
        lines << row.join(u'\t');
    return lines.join(u'\n') + u'\n' + StatisticsTotals(*shown).join(u'\n') + u'\n';
}

void TStatisticsPanel::refreshSoon()
{
    // A hidden panel waits; visibilityChanged calls this again once the panel is shown.
    if (isVisible())
        RefreshTimer->start();
}

// Rebuilds the table from StatisticsTable. Row 0 becomes the header labels and the rest become
// table rows, so 4 rows of figures show as 3 rows under a header. Every column after the first is
// right-aligned.
void TStatisticsPanel::refresh()
{
    const std::optional<TShownAnalysis> shown = Model ? Model->Shown() : std::nullopt;
    const QList<QStringList> table = shown ? StatisticsTable(*shown) : QList<QStringList>();
    Table->clear();
    Table->setColumnCount(table.isEmpty() ? 0 : int(table.front().size()));
    Table->setRowCount(table.isEmpty() ? 0 : int(table.size() - 1));
    if (!table.isEmpty())
        Table->setHorizontalHeaderLabels(table.front());
    for (int row = 1; row < table.size(); ++row) {
        for (int column = 0; column < table[row].size(); ++column) {
            auto* item = new QTableWidgetItem(table[row][column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(row - 1, column, item);
        }
    }
    // Only once per panel, and only when the table has rows. The width asked for is the header's
    // length, plus the frame on both sides, a vertical scroll bar and the layout's left and right
    // margins.
    if (!WidthTold && Table->rowCount() > 0) {
        WidthTold = true;
        Table->resizeColumnsToContents();
        const QMargins margins = widget()->layout()->contentsMargins();
        emit widthWanted(Table->horizontalHeader()->length() + 2 * Table->frameWidth() +
                         Table->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right());
    }
    Stretch->setText(shown ? StatisticsStretch(shown->View) : QString());
    Totals->setText(shown ? StatisticsTotals(*shown).join(u'\n') : QString());
    ButtonCopy->setEnabled(shown.has_value());
}
