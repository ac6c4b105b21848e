#include "AnalysisCharts.h"

#include "AnalysisViewModel.h"
#include "ChartOutput.h"
#include "ChartView.h"
#include "Conversion.h"
#include "Error.h"
#include "RegularFile.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>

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

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const TWriting writing = WriteWholeFile(path, bytes);
    if (writing == TWriting::NotCreated)
        throw TError(TxtMsgFolderNotWritable, native(path));
    if (writing == TWriting::Incomplete)
        throw TError(TxtMsgWriteFailed, native(path));
}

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

void TAnalysisCharts::SaveChartFile(const QString& path, double pixelRatio)
{
    const std::optional<TPictureFormat> format = PictureFormatOf(path);
    if (!format)
        throw TError(TxtMsgUnknownPictureType, native(path));
    std::optional<QByteArray> picture;
    {
        const TOutputScope output(Model, *this);
        picture = StackedChartsFile(*format, outputParts(), pixelRatio);
    }
    if (!picture)
        throw TError(TxtMsgPictureNotMade, native(path));
    writeWholeFile(path, *picture);
}

QImage TAnalysisCharts::ChartPicture(double pixelRatio)
{
    const TOutputScope output(Model, *this);
    QImage picture = StackedImage(outputParts(), pixelRatio);
    if (picture.isNull())
        throw TError(TxtMsgPictureNotMade);
    return picture;
}

void TAnalysisCharts::PrintChartOn(QPrinter& printer)
{
    const int valuesHeight = Model.ValuesChart().Series().empty() ? 0 : Values->height();
    const int outputsHeight = Model.OutputsChart().Series().empty() ? 0 : Outputs->height();
    const std::optional<TPrintLayout> layout =
        PrintLayout(QSize(printer.width(), printer.height()), Values->width(), valuesHeight, outputsHeight);
    if (!layout)
        throw TError(TxtMsgPrintFailed);
    const QString file = printer.outputFileName();
    if (file.isEmpty()) {
        printPage(printer, *layout);
        return;
    }
    // The printer writes a file piece by piece and tells of no piece that did not fit on the disk: it prints into a
    // temporary file beside it, which is read back and checked whole before it takes the file's place. A name
    // ending in ".pdf" would switch the printer to PDF; this one leaves its format alone.
    QTemporaryFile temporary(file + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        throw TError(TxtMsgFolderNotWritable, native(file));
    {
        printer.setOutputFileName(temporary.fileName());
        const auto restoreName = qScopeGuard([&] { printer.setOutputFileName(file); });
        printPage(printer, *layout);
    }
    const QByteArray pdf = temporary.readAll();
    // Gone before the copy is written: a disk that holds the page once is enough.
    temporary.remove();
    if (!IsCompletePdf(pdf))
        throw TError(TxtMsgWriteFailed, native(file));
    writeWholeFile(file, pdf);
}

void TAnalysisCharts::printPage(QPrinter& printer, const TPrintLayout& layout)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw TError(TxtMsgPrintFailed);
    {
        const TOutputScope output(Model, *this);
        if (!layout.Values.isEmpty())
            Values->Render(painter, layout.Values, Values->size());
        if (!layout.Outputs.isEmpty())
            Outputs->Render(painter, layout.Outputs, Outputs->size());
    }
    if (!painter.end())
        throw TError(TxtMsgPrintFailed);
}
