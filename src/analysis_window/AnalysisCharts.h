// The two chart views of an analysis and what is made of them: the pictures that Save, Copy and the render tool
// write, and the printed page.
#pragma once

#include "ChartOutput.h"
#include "ChartPicture.h"

#include <QImage>
#include <QString>

#include <vector>

class QPrinter;
class QWidget;
class TAnalysisViewModel;
class TChartView;

/// Views of the model's values chart and outputs chart, aligned on one time axis, the outputs chart naming its lanes.
/// The views belong to `parent`; drawn into pictures they need not be shown.
class TAnalysisCharts
{
public:
    TAnalysisCharts(TAnalysisViewModel& model, QWidget* parent);

    TChartView* const Values;
    TChartView* const Outputs;

    /// Writes the charts to the file in the format its extension names (.bmp, .png, .pdf or .svg), with the heading of
    /// the settings and the legends, BMP and PNG with `pixelRatio` pixels to each screen pixel of the charts. The file
    /// is replaced in one step once the picture was made whole, so that a failure leaves a file of that name as it
    /// was. Raises its errors; the charts are as they were on every way out.
    void SaveChartFile(const QString& path, double pixelRatio);
    /// The picture that SaveChartFile writes as a bitmap. Raises TxtMsgPictureNotMade when it cannot be made.
    QImage ChartPicture(double pixelRatio);
    /// Prints the charts onto one page of the printer, as vectors. Raises TxtMsgPrintFailed when there is nothing to
    /// print or the printer cannot be used. A printer that prints into a file replaces it as SaveChartFile does.
    void PrintChartOn(QPrinter& printer);

private:
    /// The charts to output and their sizes: both stacked, the values chart alone, or the outputs chart alone.
    std::vector<TChartPart> outputParts() const;
    void printPage(QPrinter& printer, const TPrintLayout& layout);

    TAnalysisViewModel& Model;
};
