// Saving, printing and copying the charts of the window: the dialogs; the pictures are TAnalysisCharts'.
#include "ChildForm.h"

#include "Platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Asks for a path, starting from the model's proposed name with the bitmap extension as the
// default, and saves the chart there; cancelling saves nothing.
void TChildform::SaveChart()
{
    const QString filter =
        FileFilter({TFileKind::Bmp, TFileKind::Png, TFileKind::Pdf, TFileKind::Svg, TFileKind::Any}, Language);
    QString path = ViewModel.ProposedFileName();
    if (!Platform.Dialogs.ShowFileDialog(path, this, filter, QString(),
                                         QStringLiteral("*.") + ExtensionOf(TFileKind::Bmp), false, Language.Locale()))
        return;
    SaveChartFile(path);
}

void TChildform::CopyChart()
{
    QGuiApplication::clipboard()->setImage(ChartPicture());
}

// Created at high resolution on first use and then kept, so settings chosen in one print dialog
// carry over to later prints and previews. Landscape is set again on every call.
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
    // Each page request from the preview draws the chart on the preview's printer, run inside
    // guarded.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { guarded([&] { PrintChartOn(*printer); }); });
    dialog.exec();
}
