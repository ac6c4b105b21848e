// Saving, printing and copying the charts: the proposed names, the three pictures, the heading and legends for
// the time of an output, failed writes, the printed page and the clipboard.
#include "LogFixtures.h"

#include "ChannelSettings.h"
#include "ChartOutput.h"
#include "ChartPicture.h"
#include "ChildForm.h"
#include "DialogSettings.h"
#include "Error.h"
#include "FakePlatform.h"
#include "Platform.h"
#include "TextTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSplitter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// T1 (red), T2 and R1 (both blue) every ten minutes, R1 on from 10:00.
QByteArray tenMinuteDay()
{
    // The header comes first, then one record per ten minutes, 144 in all, from 00:00 to 23:50.
    QByteArray text = DayFirstHeader + "\r\n";
    for (int minute = 0; minute < 1440; minute += 10) {
        // Hours and minutes are padded to two digits: minute 610 gives "10:10".
        const QByteArray time = QByteArray::number(minute / 60).rightJustified(2, '0') + ':' +
                                QByteArray::number(minute % 60).rightJustified(2, '0');
        // T1 rises by one every 30 minutes from 20 (minute 610 gives 40), T2 stays at 30, and R1
        // goes from 0 to 100 at minute 600, 10:00.
        text += Record("15.05.2008 " + time,
                       {{T1, QByteArray::number(20 + minute / 30)}, {T2, "30"}, {R1, minute < 600 ? "0" : "100"}}) +
                "\r\n";
    }
    return text;
}

// The colour checks compare exactly, so pixels blended at edges do not count as red or blue.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// Counts the rows from fromRow up to but not including toRow that hold at least one pixel of
// exactly this colour; each row stops at its first hit, and an empty range gives 0.
int rowsWithColour(const QImage& image, const QColor& colour, int fromRow, int toRow)
{
    int rows = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

class OutputTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<TChildform>(settingsDialog, platform, language);
        window->resize(1000, 700);
        // A title with a non-ASCII letter, shown on both charts and in every picture.
        settings.ChartTitle = QStringLiteral("Anlage Süd");
        window->ApplySettings(settings);
        window->show();
        dayPath = folder.filePath(QStringLiteral("20080515.csv"));
        ASSERT_TRUE(WriteFile(dayPath, tenMinuteDay()));
        // Every test starts with 15 May loaded and no channel ticked.
        window->LoadFile(dayPath);
    }
    void TearDown() override { window.reset(); }

    // setChecked(true) leaves a box that is already ticked as it is, unlike a click, so a case may
    // tick a channel twice.
    void tick(std::initializer_list<TChannel> channels)
    {
        for (TChannel channel : channels)
            window->ChannelBox(channel)->setChecked(true);
        ASSERT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'\n').toStdString();
    }
    QWidget* view(const char* name) const { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
    // Sizes on the screen, in logical pixels; the saved pictures are compared with them.
    QSize valuesSize() const { return view("Chart")->size(); }
    QSize outputsSize() const { return view("Chart2")->size(); }
    QString path(const QString& name) const { return folder.filePath(name); }
    // Sorted by name, so the lists below are compared in a fixed order.
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    // The titles and legends of both charts, as the window shows them.
    QStringList headers() const
    {
        const auto of = [](const TChart& chart) {
            // The legend flag makes a legend that was shown or hidden by an output count as a
            // change.
            return chart.TitleLines().join(u'|') + (chart.LegendVisible() ? QStringLiteral(" +legend") : QString());
        };
        return {of(window->ValuesChart()), of(window->OutputsChart())};
    }
    // What the window looks like on the screen, once the charts have drawn what changed.
    QImage screen() const
    {
        // Pending repaints run first, so the picture shows what the charts have drawn; the fixed
        // RGB32 format lets two screens be compared pixel by pixel.
        QApplication::processEvents();
        QImage image(window->size(), QImage::Format_RGB32);
        window->render(&image);
        return image;
    }

    QTemporaryDir folder;
    TLanguage language{RowEnglish};
    // The recorded dialogs keep each file dialog request, which the save test reads.
    TRecordedDialogs dialogs;
    TRecordedBoxes boxes;
    TDesktopPlatform desktop;
    TPlatform platform{dialogs, boxes, desktop.Programs};
    TDialogSettings settingsDialog{platform, language};
    ChildSettings settings;
    std::unique_ptr<TChildform> window;
    QString dayPath;
};

TEST_F(OutputTest, SaveProposesTheDayOrTheMonthAndACancelDoesNothing)
{
    tick({T1});
    const QImage before = screen();
    window->SaveChart();
    ASSERT_EQ(dialogs.FileDialogs.size(), 1u);
    const TRecordedDialogs::TFileDialog& asked = dialogs.FileDialogs[0];
    // A single day is proposed by its date; a month span is proposed as "05. 2008".
    EXPECT_EQ(asked.Proposed, u"Chart 2008-05-15.bmp"_s);
    // The filter holds pairs of "text (*.ext)" and "*.ext", separated by "|", with bitmaps first
    // and all files last.
    EXPECT_TRUE(asked.Filter.startsWith(language.Text(TxtImageFiles) + QStringLiteral(" (*.bmp)|*.bmp|")));
    EXPECT_TRUE(asked.Filter.contains(u"*.png") && asked.Filter.contains(u"*.pdf") && asked.Filter.contains(u"*.svg"));
    EXPECT_TRUE(asked.Filter.endsWith(language.Text(TxtAllFiles) + QStringLiteral(" (*.*)|*")));
    EXPECT_EQ(asked.InitialFolder, QString());
    EXPECT_EQ(asked.DefaultExtension, u"*.bmp");
    EXPECT_FALSE(asked.Open);
    // Nothing was written and the screen stayed the same after the dialog request, as with a
    // cancel.
    EXPECT_EQ(filesInFolder(), QStringList{u"20080515.csv"_s});
    EXPECT_EQ(screen(), before);

    const QString second = path(DayFileName(2008, 6, 2));
    ASSERT_TRUE(WriteFile(second, DayFile(2008, 6, 2)));
    window->LoadLogs(dayPath, second, {});
    tick({T1});
    // The span is set on the model directly, since only the proposed name matters here.
    window->Model().SetSpan(SpanMonth);
    window->SaveChart();
    ASSERT_EQ(dialogs.FileDialogs.size(), 2u);
    EXPECT_EQ(dialogs.FileDialogs[1].Proposed, u"Chart 05. 2008.bmp");
}

TEST_F(OutputTest, ThePictureHoldsTheChartsWithSeriesAtTheirSizes)
{
    struct Case
    {
        const char* name;
        std::initializer_list<TChannel> channels;
        // With a height given, the splitter makes the values chart that high and the outputs chart
        // the rest.
        int valuesHeight; ///< of the values chart on the screen, or 0 to leave it
        bool red, blue;
    };
    const Case cases[] = {
        {"both charts", {T1, R1}, 0, true, true},
        {"values chart alone", {T1}, 0, true, false},
        {"outputs chart alone, 60 pixels higher", {R1}, 0, false, true},
        {"outputs chart alone below a low values chart", {R1}, 159, false, true},
        {"outputs chart alone, 60 pixels higher at the least", {R1}, 160, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading the file again before each case clears the ticks of the case before.
        window->LoadFile(dayPath);
        if (c.valuesHeight > 0) {
            auto* splitter = window->findChild<QSplitter*>(QStringLiteral("ChartSplitter"));
            // The outputs chart gets what remains of the splitter after the handle and the values
            // chart.
            splitter->setSizes({c.valuesHeight, splitter->height() - splitter->handleWidth() - c.valuesHeight});
            ASSERT_EQ(valuesSize().height(), c.valuesHeight);
        }
        tick(c.channels);
        const QSize values = valuesSize();
        const QSize outputs = outputsSize();
        const QImage before = screen();
        const QString file = path(QStringLiteral("chart.png"));
        window->SaveChartFile(file);

        const QImage picture(file);
        const bool both = c.red && c.blue;
        // Red alone gives the values chart's size, and both colours give the two heights added.
        // Blue alone gives the outputs chart's height, plus 60 only when the values chart is at
        // least 160 high: 159 adds nothing, 160 adds 60.
        QSize expected = c.red ? values : outputs;
        if (both)
            expected.setHeight(values.height() + outputs.height());
        else if (c.blue && values.height() >= 160)
            expected.setHeight(outputs.height() + 60);
        EXPECT_EQ(picture.size(), expected);
        // White corners show that the picture has a white background, not the window's colours.
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::white));
        // The outputs chart sits directly below the values chart.
        const int split = both ? values.height() : picture.height();
        EXPECT_EQ(rowsWithColour(picture, Red, 0, split) > 0, c.red);
        // Blue above the split appears only when the outputs chart stands alone.
        EXPECT_EQ(rowsWithColour(picture, Blue, 0, split) > 0, c.blue && !both);
        EXPECT_EQ(rowsWithColour(picture, Red, split, picture.height()), 0);
        EXPECT_EQ(rowsWithColour(picture, Blue, split, picture.height()) > 0, both);

        // Saving leaves the chart sizes and the screen as they were.
        EXPECT_EQ(valuesSize(), values);
        EXPECT_EQ(outputsSize(), outputs);
        EXPECT_EQ(screen(), before);
        EXPECT_EQ(filesInFolder(), (QStringList{u"20080515.csv"_s, u"chart.png"_s}));
        // Removing the picture lets the next case expect the same two files.
        QFile::remove(file);
    }
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'\n').toStdString();
}

// A file size limit stands in for a full disk: a write fails on the way, as there.
class TFullDisk
{
public:
    TFullDisk()
    {
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored,
        // the write fails instead and the save can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The current limits are kept so that the destructor can put them back.
        getrlimit(RLIMIT_FSIZE, &unlimited);
        rlimit limited = unlimited;
        // Only the soft limit drops, to 1000 bytes, so any output larger than that fails on the
        // way.
        limited.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Copies are deleted, so the limits are put back exactly once.
    ~TFullDisk() { setrlimit(RLIMIT_FSIZE, &unlimited); }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    rlimit unlimited{};
};

// Once the PDF and SVG writers wrote what fitted on a full disk and reported success.
TEST_F(OutputTest, AFailedSaveNamesTheFileAndLeavesEverythingAsItWas)
{
    tick({T1, R1});
    const QStringList before = headers();
    const QImage screenBefore = screen();
    const QStringList pictures = {u"chart.bmp"_s, u"chart.pdf"_s, u"chart.png"_s, u"chart.svg"_s};
    // Each picture name already holds an old file, to show that a failed save leaves it whole.
    for (const QString& name : pictures)
        ASSERT_TRUE(WriteFile(path(name), "the user's old picture"));
    // A file where a folder is expected, so a path through it cannot be created.
    ASSERT_TRUE(WriteFile(path(QStringLiteral("not a folder")), "a file"));

    struct Case
    {
        QString name;
        QString file;
        TTextEntry message;
        bool fullDisk = false;
    };
    std::vector<Case> cases = {
        {u"unknown extension"_s, path(QStringLiteral("chart.jpg")), TxtMsgUnknownPictureType},
        {u"no extension"_s, path(QStringLiteral("chart")), TxtMsgUnknownPictureType},
        {u"folder that is a file"_s, path(QStringLiteral("not a folder/chart.png")), TxtMsgFolderNotWritable},
        {u"folder that vanished"_s, path(QStringLiteral("gone/chart.pdf")), TxtMsgFolderNotWritable},
    };
    // Each of the four picture types is also tried on the full disk, where it must report the
    // failed write.
    for (const QString& name : pictures)
        cases.push_back({u"full disk, "_s + name, path(name), TxtMsgWriteFailed, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QString message;
        {
            // The limit is set only for full-disk cases and is lifted at the end of the block,
            // before the checks below read files.
            std::optional<TFullDisk> fullDisk;
            if (c.fullDisk)
                fullDisk.emplace();
            message = ErrorOf([&] { window->SaveChartFile(c.file); });
        }
        // The message is the entry's text, a blank line, then the path with native separators.
        EXPECT_EQ(message, language.Text(c.message) + u"\n\n"_s + QDir::toNativeSeparators(c.file));
        EXPECT_EQ(headers(), before);
        EXPECT_EQ(screen(), screenBefore);
        for (const QString& name : pictures) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "the user's old picture") << name.toStdString();
        }
        // No temporary file stays behind.
        EXPECT_EQ(filesInFolder(), QStringList{u"20080515.csv"_s} + pictures + QStringList{u"not a folder"_s});
    }
}

TEST_F(OutputTest, ANameWithBlanksQuotesAndALeadingDashIsTakenAsItIs)
{
    tick({T1});
    // A leading dash, blanks, quotes and a semicolon must all reach the file name unchanged.
    const QString name = u"-a b 'c' \"d\";e.svg"_s;
    window->SaveChartFile(path(name));
    EXPECT_TRUE(QSvgRenderer(path(name)).isValid());
    QPrinter& printer = window->ChartPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The printer's output file gets the same treatment.
    printer.setOutputFileName(path(u"-p q 'r'.pdf"_s));
    window->PrintChartOn(printer);
    EXPECT_EQ(filesInFolder(), (QStringList{name, u"-p q 'r'.pdf"_s, u"20080515.csv"_s}));
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

TEST_F(OutputTest, VectorFilesHoldTheSamePictureAsThePng)
{
    tick({T1, R1});
    // The picture is the values chart's width and both charts' heights added.
    const QSize size(valuesSize().width(), valuesSize().height() + outputsSize().height());

    window->SaveChartFile(path(QStringLiteral("chart.svg")));
    QSvgRenderer svg(path(QStringLiteral("chart.svg")));
    ASSERT_TRUE(svg.isValid());
    // The SVG's view box is in the same logical pixels as the PNG.
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), size));
    // Rendered onto white, the SVG is checked by colour like the PNG: red only above the outputs
    // chart, blue below.
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    EXPECT_GT(rowsWithColour(drawn, Red, 0, valuesSize().height()), 0);
    EXPECT_EQ(rowsWithColour(drawn, Red, valuesSize().height(), size.height()), 0);
    EXPECT_GT(rowsWithColour(drawn, Blue, valuesSize().height(), size.height()), 0);

    // An extension in capitals is accepted as PDF too.
    window->SaveChartFile(path(QStringLiteral("chart.PDF")));
    QFile pdf(path(QStringLiteral("chart.PDF")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(pdf.readAll());
    // One page of the picture's size at 96 pixels per inch, in points; text and lines, no bitmap.
    EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[0 0 ([\\d.]+) ([\\d.]+)\\]")).match(content);
    ASSERT_TRUE(box.hasMatch());
    // 72 points per inch over 96 pixels per inch gives 0.75: a picture 1000 pixels wide makes a
    // page 750 points wide.
    EXPECT_NEAR(box.captured(1).toDouble(), size.width() * 0.75, 1);
    EXPECT_NEAR(box.captured(2).toDouble(), size.height() * 0.75, 1);
    EXPECT_TRUE(content.contains(u"/Font"));
    // No image object in the file means that the charts are drawn as text and lines.
    EXPECT_FALSE(content.contains(u"/Subtype /Image"));
}

TEST_F(OutputTest, PrintingPutsBothChartsOnOneLandscapePage)
{
    QPrinter& printer = window->ChartPrinter();
    // Setting portrait and asking for the printer again gives landscape.
    printer.setPageOrientation(QPageLayout::Portrait);
    EXPECT_EQ(window->ChartPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = path(QStringLiteral("page.pdf"));
    printer.setOutputFileName(file);
    // With no channel ticked the print fails with its own message and makes no file.
    EXPECT_EQ(ErrorOf([&] { window->PrintChartOn(printer); }), language.Text(TxtMsgPrintFailed));
    EXPECT_FALSE(QFile::exists(file));

    tick({T1, R1});
    const QStringList before = headers();
    window->PrintChartOn(printer);
    EXPECT_EQ(headers(), before);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(pdf.readAll());
    EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[0 0 ([\\d.]+) ([\\d.]+)\\]")).match(content);
    ASSERT_TRUE(box.hasMatch());
    // A page wider than high is landscape.
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
    EXPECT_TRUE(content.contains(u"/Font"));
    EXPECT_FALSE(content.contains(u"/Subtype /Image"));

    // Drawn at the printer's resolution, text and plot keep their screen proportions: what is drawn fills the
    // area of the page layout and stays within it.
    QProcess pdftoppm;
    // pdftoppm draws the page at 40 dots per inch into page.png; -singlefile keeps a page number
    // out of the name.
    pdftoppm.start(QStringLiteral("pdftoppm"), {u"-r"_s, u"40"_s, u"-png"_s, u"-singlefile"_s, file, path(u"page"_s)});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000) && pdftoppm.exitCode() == 0)
        << "the print test reads the page back with pdftoppm (package poppler-utils)";
    const QImage page(path(u"page.png"_s));
    QRect drawn;
    // The bounding box of every pixel that is not white is what was drawn.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) != QColor(Qt::white))
                drawn |= QRect(x, y, 1, 1);
    // The layout is computed for the printer's page, in its device pixels, from the chart sizes on
    // the screen.
    const std::optional<TPrintLayout> layout = PrintLayout(
        QSize(printer.width(), printer.height()), valuesSize().width(), valuesSize().height(), outputsSize().height());
    ASSERT_TRUE(layout);
    // Converts the printer's device pixels to the pixels of the 40-dpi image.
    const double scale = page.width() / printer.paperRect(QPrinter::DevicePixel).width();
    // The layout lies within the page rectangle, so its top left corner moves it into paper
    // coordinates.
    const QPointF origin = printer.pageRect(QPrinter::DevicePixel).topLeft();
    const QRectF area = QRectF(layout->Values | layout->Outputs).translated(origin);
    const QRect expected(QRectF(area.topLeft() * scale, area.size() * scale).toRect());
    // What is drawn stays within two pixels of the layout and fills at least 90 % of its width and
    // 80 % of its height.
    EXPECT_TRUE(expected.adjusted(-2, -2, 2, 2).contains(drawn)) << expected.x() << ' ' << drawn.x();
    EXPECT_GT(drawn.width(), expected.width() * 9 / 10);
    EXPECT_GT(drawn.height(), expected.height() * 8 / 10);
    // Centred on the page.
    EXPECT_NEAR(expected.center().x(), page.width() / 2, 2);

    // A file the printer cannot make.
    printer.setOutputFileName(path(u"not a folder/page.pdf"_s));
    ASSERT_TRUE(WriteFile(path(u"not a folder"_s), "a file"));
    EXPECT_EQ(ErrorOf([&] { window->PrintChartOn(printer); }),
              language.Text(TxtMsgFolderNotWritable) + u"\n\n"_s + path(u"not a folder/page.pdf"_s));
    EXPECT_EQ(headers(), before);
}

// Once a printed PDF that did not fit on the disk was left broken in place of the old file, and no word said.
TEST_F(OutputTest, PrintingIntoAFileOnAFullDiskKeepsTheOldFile)
{
    tick({T1, R1});
    QPrinter& printer = window->ChartPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = path(u"page.pdf"_s);
    printer.setOutputFileName(file);
    ASSERT_TRUE(WriteFile(file, "the user's old page"));
    const QStringList before = headers();
    QString message;
    {
        // The limit holds only for the print in this block.
        const TFullDisk fullDisk;
        message = ErrorOf([&] { window->PrintChartOn(printer); });
    }
    EXPECT_EQ(message, language.Text(TxtMsgWriteFailed) + u"\n\n"_s + file);
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), "the user's old page");
    page.close();
    EXPECT_EQ(filesInFolder(), (QStringList{u"20080515.csv"_s, u"page.pdf"_s})) << "no temporary file left";
    EXPECT_EQ(headers(), before);
    // A failed print leaves the printer's file name and format as they were set.
    EXPECT_EQ(printer.outputFileName(), file);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);

    // With room on the disk, the page replaces the old file.
    window->PrintChartOn(printer);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(IsCompletePdf(page.readAll()));
    EXPECT_EQ(filesInFolder(), (QStringList{u"20080515.csv"_s, u"page.pdf"_s}));
}

TEST_F(OutputTest, ACancelledPrintDialogPrintsNothing)
{
    tick({T1});
    QPrinter& printer = window->ChartPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(u"page.pdf"_s));
    const QStringList before = headers();
    // The zero timer fires from inside the event loop of the modal dialog that PrintChart shows,
    // and closing that dialog counts as a cancel.
    QTimer::singleShot(0, window.get(), [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    window->PrintChart();
    EXPECT_FALSE(QFile::exists(path(u"page.pdf"_s)));
    EXPECT_EQ(headers(), before);
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

TEST_F(OutputTest, CopyPutsTheSavedPictureOnTheClipboard)
{
    tick({T1, R1});
    window->CopyChart();
    const QImage copied = QGuiApplication::clipboard()->image();
    window->SaveChartFile(path(QStringLiteral("chart.bmp")));
    const QImage saved(path(QStringLiteral("chart.bmp")));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(copied.size(), QSize(valuesSize().width(), valuesSize().height() + outputsSize().height()));
    // Both images are brought to one format first, since the clipboard image and the read BMP may
    // differ in format alone.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), saved.convertToFormat(QImage::Format_RGB32));
}

// Once the legend kept the channel names, and the date line the month, of the language before a change.
TEST_F(OutputTest, APictureAfterALanguageChangeHoldsTheNewLanguageOnly)
{
    // German comes before the load, so the first picture is made entirely in German.
    language.SetRow(RowGerman);
    window->UpdateCaptions();
    window->LoadFile(dayPath);
    tick({T1, R1});
    const auto pictureText = [&] {
        window->SaveChartFile(path(u"chart.svg"_s));
        QFile svg(path(u"chart.svg"_s));
        return svg.open(QIODevice::ReadOnly) ? QString::fromUtf8(svg.readAll()) : QString();
    };
    const auto channelName = [&](TChannel channel, TTextRow row) {
        // The channel's title in a given language, from the window's settings.
        return ChannelTitle(window->GetSettings(), channel, TLanguage(row));
    };
    const QString german = pictureText();
    ASSERT_TRUE(german.contains(u"15. Mai 2008"_s));
    ASSERT_TRUE(german.contains(channelName(T1, RowGerman)) && german.contains(channelName(R1, RowGerman)));

    language.SetRow(RowEnglish);
    window->UpdateCaptions();
    const QString english = pictureText();
    EXPECT_TRUE(english.contains(u"15. May 2008"_s));
    // The month and the channel names must hold no German left over from before the change.
    EXPECT_FALSE(english.contains(u"Mai"_s));
    for (TChannel channel : {T1, R1}) {
        EXPECT_TRUE(english.contains(channelName(channel, RowEnglish))) << channel;
        EXPECT_FALSE(english.contains(channelName(channel, RowGerman))) << channel;
    }
}

// The readout's cursor line belongs to the screen: a picture taken with the mouse over the chart has none.
TEST_F(OutputTest, TheCursorLineOfTheReadoutStaysOutOfThePicture)
{
    tick({T1, R1});
    // Taken before the mouse has touched the chart.
    const QImage withoutMouse = window->ChartPicture();
    QStringList readouts;
    // Counting readoutChanged shows that the mouse move reached the chart, so the comparison below
    // is made with a cursor line on the screen.
    QObject::connect(window.get(), &TChildform::readoutChanged, window.get(),
                     [&](const QString& readout) { readouts << readout; });
    // The first child widget of the values chart's container is taken as the plot.
    auto* plot = view("Chart")->findChildren<QWidget*>().front();
    QTest::mouseMove(plot, plot->rect().center());
    ASSERT_EQ(readouts.size(), 1) << "the mouse is not over the chart";

    EXPECT_EQ(window->ChartPicture(), withoutMouse);
}

} // namespace
