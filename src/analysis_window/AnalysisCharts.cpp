#include "AnalysisCharts.h"

#include "AnalysisViewModel.h"
#include "ChartOutput.h"
#include "ChartView.h"
#include "Conversion.h"
#include "Error.h"

#include <QDir>
#include <QPainter>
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
    TOutputScope(TAnalysisViewModel& model, TAnalysisCharts& charts) : model(model)
    {
        // The readout's cursor line is the screen's; the next move of the mouse brings it back.
        charts.Values->SetCursorLine(std::nullopt);
        charts.Outputs->SetCursorLine(std::nullopt);
        model.PrepareOutput(true);
    }
    ~TOutputScope() { model.PrepareOutput(false); }
    TOutputScope(const TOutputScope&) = delete;
    TOutputScope& operator=(const TOutputScope&) = delete;

private:
    TAnalysisViewModel& model;
};

} // namespace

TAnalysisCharts::TAnalysisCharts(TAnalysisViewModel& model, QWidget* parent)
    : Values(new TChartView(model.ValuesChart(), DecimalSeparator, parent)),
      Outputs(new TChartView(model.OutputsChart(), DecimalSeparator, parent)), Model(model)
{
    Values->setObjectName(QStringLiteral("Chart"));
    Outputs->setObjectName(QStringLiteral("Chart2"));
    Outputs->SetAxisLabelFunction(GetAxisLabel);
    Values->AlignWith(*Outputs);
}

std::vector<TChartPart> TAnalysisCharts::outputParts() const
{
    // Both charts are stacked into one picture in memory, so no temporary picture file is ever left behind.
    const bool values = !Model.ValuesChart().Series().empty();
    const bool outputs = !Model.OutputsChart().Series().empty();
    if (values && outputs)
        return {{Values, Values->size()}, {Outputs, Outputs->size()}};
    if (outputs) {
        const int extra = Values->height() >= ValuesHeightToSpare ? OutputsAloneExtraHeight : 0;
        return {{Outputs, Outputs->size() + QSize(0, extra)}};
    }
    return {{Values, Values->size()}};
}

void TAnalysisCharts::SaveChartFile(const QString& path)
{
    const std::optional<TPictureFormat> format = PictureFormatOf(path);
    if (!format)
        throw TError(TxtMsgUnknownPictureType, QDir::toNativeSeparators(path));
    const TOutputScope output(Model, *this);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TError(TxtMsgFolderNotWritable, QDir::toNativeSeparators(path));
    // commit() does not see a write buffer that failed to flush (a full disk), so flush first.
    if (!WriteStackedCharts(file, *format, outputParts()) || !file.flush() || !file.commit())
        throw TError(TxtMsgWriteFailed, QDir::toNativeSeparators(path));
}

QImage TAnalysisCharts::ChartPicture()
{
    const TOutputScope output(Model, *this);
    return StackedImage(outputParts());
}

void TAnalysisCharts::PrintChartOn(QPrinter& printer)
{
    const int valuesHeight = Model.ValuesChart().Series().empty() ? 0 : Values->height();
    const int outputsHeight = Model.OutputsChart().Series().empty() ? 0 : Outputs->height();
    const std::optional<TPrintLayout> layout =
        PrintLayout(QSize(printer.width(), printer.height()), Values->width(), valuesHeight, outputsHeight);
    if (!layout)
        throw TError(TxtMsgPrintFailed);
    QPainter painter;
    if (!painter.begin(&printer))
        throw TError(TxtMsgPrintFailed);
    {
        const TOutputScope output(Model, *this);
        if (valuesHeight > 0)
            Values->Render(painter, layout->Values, Values->size());
        if (outputsHeight > 0)
            Outputs->Render(painter, layout->Outputs, Outputs->size());
    }
    if (!painter.end())
        throw TError(TxtMsgPrintFailed);
}
