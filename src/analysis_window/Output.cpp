// Saving, printing and copying the charts of the window.
#include "ChildForm.h"

#include "ChartOutput.h"
#include "ChartPicture.h"
#include "ChartView.h"
#include "Error.h"
#include "Platform.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

namespace {

// Shown alone, the outputs chart gets this much more height, when the values chart has it to spare.
constexpr int OutputsAloneExtraHeight = 60;
constexpr int ValuesHeightToSpare = 160;

// The heading and the legends on the charts while an output is made, and off again on every way out.
class TOutputScope
{
public:
    explicit TOutputScope(TChildform& window) : window(window) { window.PrepareOutput(true); }
    ~TOutputScope() { window.PrepareOutput(false); }
    TOutputScope(const TOutputScope&) = delete;
    TOutputScope& operator=(const TOutputScope&) = delete;

private:
    TChildform& window;
};

} // namespace

void TChildform::PrepareOutput(bool on)
{
    if (!on) {
        if (!HeadersBeforeOutput)
            return;
        Chart.SetTitleLines(HeadersBeforeOutput->ValuesTitle);
        Chart2.SetTitleLines(HeadersBeforeOutput->OutputsTitle);
        Chart.SetLegendVisible(HeadersBeforeOutput->ValuesLegend);
        Chart2.SetLegendVisible(HeadersBeforeOutput->OutputsLegend);
        HeadersBeforeOutput.reset();
        return;
    }
    if (HeadersBeforeOutput)
        return;
    // The readout's cursor line is the screen's; the next move of the mouse brings it back.
    ChartView->SetCursorLine(std::nullopt);
    Chart2View->SetCursorLine(std::nullopt);
    // Restoring what was there, rather than taking off a line equal to the heading, also keeps a date line that
    // happens to read like the heading.
    HeadersBeforeOutput =
        THeaders{Chart.TitleLines(), Chart2.TitleLines(), Chart.LegendVisible(), Chart2.LegendVisible()};
    const QString& heading = Settings.ChartTitle;
    if (!Chart.Series().empty()) {
        if (!heading.isEmpty())
            Chart.SetTitleLines(QStringList{heading} + Chart.TitleLines());
    } else {
        // The outputs chart stands alone and takes the title over, with an empty first line for an empty heading.
        Chart2.SetTitleLines(QStringList{heading} + Chart.TitleLines());
    }
    Chart.SetLegendVisible(true);
    Chart2.SetLegendVisible(true);
}

std::vector<TChartPart> TChildform::outputParts() const
{
    // Both charts are stacked into one picture in memory, so no temporary picture file is ever left behind.
    const bool values = !Chart.Series().empty();
    const bool outputs = !Chart2.Series().empty();
    if (values && outputs)
        return {{ChartView, ChartView->size()}, {Chart2View, Chart2View->size()}};
    if (outputs) {
        const int extra = ChartView->height() >= ValuesHeightToSpare ? OutputsAloneExtraHeight : 0;
        return {{Chart2View, Chart2View->size() + QSize(0, extra)}};
    }
    return {{ChartView, ChartView->size()}};
}

void TChildform::SaveChart()
{
    const QString filter = Language.Text(TxtImageFiles) + QStringLiteral(" (*.bmp)|*.bmp|") +
                           Language.Text(TxtImageFiles) +
                           QStringLiteral(" (*.png)|*.png|PDF (*.pdf)|*.pdf|SVG (*.svg)|*.svg|") +
                           Language.Text(TxtAllFiles) + QStringLiteral(" (*.*)|*");
    QString path = ProposedChartFileName(MonthMode, CurrentStart);
    if (!Platform.Dialogs.ShowFileDialog(path, this, filter, QString(), QStringLiteral("*.bmp"), false))
        return;
    SaveChartFile(path);
}

void TChildform::SaveChartFile(const QString& path)
{
    if (!PictureFormatOf(path))
        throw TError(TxtMsgUnknownPictureType, QDir::toNativeSeparators(path));
    const TOutputScope output(*this);
    writeChartFile(path, outputParts());
}

void TChildform::writeChartFile(const QString& path, const std::vector<TChartPart>& parts)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TError(TxtMsgFolderNotWritable, QDir::toNativeSeparators(path));
    // commit() does not see a write buffer that failed to flush (a full disk), so flush first.
    if (!WriteStackedCharts(file, *PictureFormatOf(path), parts) || !file.flush() || !file.commit())
        throw TError(TxtMsgWriteFailed, QDir::toNativeSeparators(path));
}

QImage TChildform::ChartPicture()
{
    const TOutputScope output(*this);
    return StackedImage(outputParts());
}

void TChildform::CopyChart()
{
    QGuiApplication::clipboard()->setImage(ChartPicture());
}

QPrinter& TChildform::ChartPrinter()
{
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Printer->setPageOrientation(QPageLayout::Landscape);
    return *Printer;
}

void TChildform::PrintChart()
{
    QPrintDialog dialog(&ChartPrinter(), this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintChartOn(ChartPrinter());
}

void TChildform::PrintPreview()
{
    QPrintPreviewDialog dialog(&ChartPrinter(), this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { guarded([&] { PrintChartOn(*printer); }); });
    dialog.exec();
}

void TChildform::PrintChartOn(QPrinter& printer)
{
    const int valuesHeight = Chart.Series().empty() ? 0 : ChartView->height();
    const int outputsHeight = Chart2.Series().empty() ? 0 : Chart2View->height();
    const std::optional<TPrintLayout> layout =
        PrintLayout(QSize(printer.width(), printer.height()), ChartView->width(), valuesHeight, outputsHeight);
    if (!layout)
        throw TError(TxtMsgPrintFailed);
    QPainter painter;
    if (!painter.begin(&printer))
        throw TError(TxtMsgPrintFailed);
    {
        const TOutputScope output(*this);
        if (valuesHeight > 0)
            ChartView->Render(painter, layout->Values, ChartView->size());
        if (outputsHeight > 0)
            Chart2View->Render(painter, layout->Outputs, Chart2View->size());
    }
    if (!painter.end())
        throw TError(TxtMsgPrintFailed);
}
