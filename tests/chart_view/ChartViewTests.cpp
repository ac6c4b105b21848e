/*
 * Renders charts to images and checks their pixels. The tests cover which series a view draws as
 * series are added, removed or destroyed, colours read as 0x00BBGGRR, gaps, bar geometry, draw
 * order, legend wrapping, clipping in SVG output, device-pixel scaling of stacked pictures, PDF
 * completeness and a fixed left plot edge. Most tests show one day on the bottom axis and 0 to 100
 * on the left. They render with ToPixmap and find a series by its exact colour through pixelsOf,
 * whose column and row sets give extents and gaps. The view follows its chart, so tests change the
 * chart after making the view and render again.
 */
#include "ChartView.h"

#include "Chart.h"
#include "ChartPicture.h"
#include "DateTime.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// The day every test plots; the bottom axis spans from it to the next day.
const TDateTime Day = EncodeDate(2008, 5, 15);
constexpr int ImageWidth = 600;
constexpr int ImageHeight = 400;

// One day on the bottom axis, 0 to 100 on the left, no margins, title or legend.
void setUpDay(TChart& chart)
{
    chart.SetLegendVisible(false);
    chart.SetBottomAxis({Day, Day + 1, QStringLiteral("hh:mm"), {}});
    chart.SetLeftAxis({false, 0, 100, QString()});
}

QColor colourOf(TColour colour)
{
    // TColour keeps red in the low byte, so 0x000000FF is pure red and 0x00FF0000 pure blue.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

struct TPixels
{
    std::set<int> columns;
    std::set<int> rows;
    int count = 0;
};

// Renders the view afresh at the given width and collects every pixel of exactly that colour;
// pixels of a blended shade, such as soft edges, are not counted.
TPixels pixelsOf(TChartView& view, QColor colour, int width = ImageWidth)
{
    const QImage image = view.ToPixmap(width, ImageHeight).toImage();
    TPixels result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) {
                result.columns.insert(x);
                result.rows.insert(y);
                ++result.count;
            }
    return result;
}

// Largest step between neighbouring drawn columns; for example, columns {10, 11, 160, 161} give
// 149. Callers check the set is not empty first.
int widestGap(const std::set<int>& columns)
{
    int widest = 0;
    for (auto it = columns.begin(); std::next(it) != columns.end(); ++it)
        widest = std::max(widest, *std::next(it) - *it);
    return widest;
}

TEST(ChartView, DrawsOnlyTheSeriesInTheChart)
{
    TChart chart;
    TSeries first(chart, TSeriesKind::Line);
    TSeries second(chart, TSeriesKind::Bar);
    auto third = std::make_unique<TSeries>(chart, TSeriesKind::Line);
    chart.AddSeries(first);
    TChartView view(chart, u',');
    // Only series added to the chart become plottables, not every series made with it.
    EXPECT_EQ(view.PlottableCount(), 1);

    chart.AddSeries(second);
    chart.AddSeries(*third);
    EXPECT_EQ(view.PlottableCount(), 3);
    chart.RemoveSeries(first);
    EXPECT_EQ(view.PlottableCount(), 2);
    // Destroying a series that is in the chart removes its plottable; switching a series' kind
    // keeps one plottable for it.
    third.reset();
    EXPECT_EQ(view.PlottableCount(), 1);
    second.SetKind(TSeriesKind::Line);
    EXPECT_EQ(view.PlottableCount(), 1);
    chart.RemoveSeries(second);
    EXPECT_EQ(view.PlottableCount(), 0);
}

TEST(ChartView, DrawsADaySeriesInItsColour)
{
    // Blue and a half-green in 0x00BBGGRR; the same bytes read the other way round would be orange.
    constexpr TColour colour = 0x00FF8000;
    TChart chart;
    setUpDay(chart);
    TSeries series(chart, TSeriesKind::Line);
    for (int minute = 0; minute < 1440; minute += 5)
        series.Points().Append(Day + minute * OneMinute, 20 + minute % 60);
    series.SetColour(colour);
    chart.AddSeries(series);
    TChartView view(chart, u',');

    // More than half the image width in pixels of the exact colour shows the series was drawn.
    // None in the byte-swapped colour shows the bytes were read in the right order.
    EXPECT_GT(pixelsOf(view, colourOf(colour)).count, ImageWidth / 2);
    EXPECT_EQ(pixelsOf(view, QColor(0xFF, 0x80, 0x00)).count, 0);
}

TEST(ChartView, AGapMarkerBreaksTheLine)
{
    constexpr TColour red = 0x000000FF;
    TChart chart;
    setUpDay(chart);
    TSeries series(chart, TSeriesKind::Line);
    for (int hour = 0; hour <= 6; ++hour)
        series.Points().Append(Day + hour * OneHour, 50);
    // A gap marker between the sixth and twelfth hour, so the line must not join the points on
    // either side.
    series.Points().AppendGap(Day + 12 * OneHour);
    for (int hour = 12; hour <= 24; ++hour)
        series.Points().Append(Day + hour * OneHour, 50);
    series.SetColour(red);
    chart.AddSeries(series);
    TChartView view(chart, u',');

    // Six of 24 hours stay empty: about a quarter of the plot's width.
    const TPixels pixels = pixelsOf(view, colourOf(red));
    ASSERT_FALSE(pixels.columns.empty());
    // Six hours of a plot spanning most of 600 pixels is near 150 columns; requiring more than a
    // sixth (100) leaves room for axis margins.
    EXPECT_GT(widestGap(pixels.columns), ImageWidth / 6);
}

TEST(ChartView, BarsStandOnTheirBaseWithThreeQuartersOfTheirRoom)
{
    constexpr TColour green = 0x0000FF00;
    TChart chart;
    setUpDay(chart);
    TSeries series(chart, TSeriesKind::Bar);
    for (int hour = 0; hour < 24; ++hour)
        series.Points().Append(Day + (hour + 0.5) * OneHour, 75);
    // Bars are drawn from 50 up to 75, not from 0.
    series.SetBarBase(50);
    series.SetColour(green);
    chart.AddSeries(series);
    TChartView view(chart, u',');

    const TPixels pixels = pixelsOf(view, colourOf(green));
    ASSERT_FALSE(pixels.rows.empty());
    // From 50 to 75 of 0 to 100: a quarter of the plot's height, which is most of the image.
    const double height = *pixels.rows.rbegin() - *pixels.rows.begin() + 1;
    EXPECT_GT(height / ImageHeight, 0.18);
    EXPECT_LT(height / ImageHeight, 0.26);
    const double span = *pixels.columns.rbegin() - *pixels.columns.begin() + 1;
    // Bars an hour apart fill three quarters of each hour, so distinct columns over the full span
    // come to about 0.75; the rest are the spaces between bars.
    EXPECT_NEAR(pixels.columns.size() / span, 0.75, 0.06);
}

// A day that grows while shown: the view draws the points added, and a bar's room follows the spacing of the points
// it has now.
TEST(ChartView, PointsAddedWhileInTheChartAreDrawn)
{
    constexpr TColour red = 0x000000FF;
    constexpr TColour green = 0x0000FF00;
    TChart chart;
    setUpDay(chart);
    TSeries line(chart, TSeriesKind::Line);
    line.Points().Append(Day, 40);
    line.Points().Append(Day + 6 * OneHour, 40);
    line.SetColour(red);
    TSeries bars(chart, TSeriesKind::Bar);
    bars.Points().Append(Day + 0.5 * OneHour, 80);
    bars.SetColour(green);
    chart.AddSeries(line);
    chart.AddSeries(bars);
    TChartView view(chart, u',');
    // Two points six hours apart; once the line is appended up to the end of the day, it must
    // cover more than three times as many columns.
    const int lineBefore = pixelsOf(view, colourOf(red)).columns.size();

    TSeriesPoints more;
    for (int hour = 7; hour <= 24; ++hour)
        more.Append(Day + hour * OneHour, 40);
    line.AppendPoints(more);
    TSeriesPoints hourly;
    for (int hour = 0; hour < 24; ++hour)
        hourly.Append(Day + (hour + 0.5) * OneHour, 80);
    // Replacing the one bar with hourly points must give bars three quarters of an hour wide, the
    // same ratio as bars set before the view existed.
    bars.SetPoints(hourly);

    EXPECT_GT(int(pixelsOf(view, colourOf(red)).columns.size()), 3 * lineBefore);
    const TPixels barPixels = pixelsOf(view, colourOf(green));
    ASSERT_FALSE(barPixels.columns.empty());
    const double span = *barPixels.columns.rbegin() - *barPixels.columns.begin() + 1;
    EXPECT_NEAR(barPixels.columns.size() / span, 0.75, 0.06);
}

TEST(ChartView, BarsLieBeneathLinesWhateverTheOrderOfAdding)
{
    constexpr TColour red = 0x000000FF;
    constexpr TColour green = 0x0000FF00;
    TChart chart;
    setUpDay(chart);
    TSeries line(chart, TSeriesKind::Line);
    line.Points().Append(Day, 40);
    line.Points().Append(Day + 1, 40);
    line.SetColour(red);
    // A line three pixels wide at 40 runs through every bar, which reach up to 80.
    line.SetLineWidth(3);
    TSeries bars(chart, TSeriesKind::Bar);
    for (int hour = 0; hour < 24; ++hour)
        bars.Points().Append(Day + (hour + 0.5) * OneHour, 80);
    bars.SetColour(green);
    chart.AddSeries(line);
    chart.AddSeries(bars);
    TChartView view(chart, u',');

    // Where the bars cross the line, the line shows.
    const TPixels redPixels = pixelsOf(view, colourOf(red));
    ASSERT_FALSE(redPixels.columns.empty());
    const double span = *redPixels.columns.rbegin() - *redPixels.columns.begin() + 1;
    // Almost every column along the line keeps some red, so the bars did not paint over it,
    // although they were added after the line.
    EXPECT_GT(redPixels.columns.size() / span, 0.99);
}

TEST(ChartView, ALegendAtTheTopWrapsItsEntriesIntoRowsAndLeavesThePlotItsHeight)
{
    // Seven entries, too wide for one row of a narrow chart: once they ran off its edge, and the legend's row
    // took half the chart's height from the plot.
    constexpr TColour colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808000};
    TChart chart;
    setUpDay(chart);
    std::vector<std::unique_ptr<TSeries>> series;
    for (TColour colour : colours) {
        series.push_back(std::make_unique<TSeries>(chart, TSeriesKind::Line));
        // Titles long enough that the seven entries do not fit on one row at half the image width.
        series.back()->SetTitle(QStringLiteral("Temperatur Sensor ") + QString::number(series.size()));
        series.back()->SetColour(colour);
    }
    // One more, without a legend entry, rises over the whole value axis.
    constexpr TColour rampColour = 0x000080;
    series.push_back(std::make_unique<TSeries>(chart, TSeriesKind::Line));
    series.back()->SetColour(rampColour);
    series.back()->SetLegendVisible(false);
    series.back()->Points().Append(Day, 0);
    series.back()->Points().Append(Day + 1, 100);
    for (const auto& member : series)
        chart.AddSeries(*member);
    chart.SetLegendVisible(true);
    TChartView view(chart, u',');

    for (TColour colour : colours) {
        // These seven series have no points, so their colours can only come from legend entries:
        // every entry must stay inside the image at both widths.
        for (const int width : {ImageWidth, ImageWidth / 2})
            EXPECT_GT(pixelsOf(view, colourOf(colour), width).count, 0) << width << ' ' << colour;
    }
    const TPixels ramp = pixelsOf(view, colourOf(rampColour));
    ASSERT_FALSE(ramp.rows.empty());
    // The ramp climbs from 0 to 100, so its rows span the plot's height. More than 60 percent of
    // the image shows the legend rows did not take the plot's room.
    EXPECT_GT(*ramp.rows.rbegin() - *ramp.rows.begin(), ImageHeight * 6 / 10);
}

TEST(ChartView, VectorPicturesKeepTheSeriesInsideThePlotArea)
{
    // A red line that runs on past both ends of the day, and a blue one above the value axis.
    TChart chart;
    setUpDay(chart);
    TSeries across(chart, TSeriesKind::Line);
    across.Points().Append(Day - 0.5, 50);
    across.Points().Append(Day + 1.5, 50);
    across.SetColour(0x000000FF);
    TSeries above(chart, TSeriesKind::Line);
    above.Points().Append(Day + 0.25, 150);
    above.Points().Append(Day + 0.75, 150);
    above.SetColour(0x00FF0000);
    chart.AddSeries(across);
    chart.AddSeries(above);
    TChartView view(chart, u',');
    const TChartPart part{&view, QSize(ImageWidth, ImageHeight)};

    // Where a colour was drawn, antialiased edges counted in.
    const auto extent = [](const QImage& image, bool red) {
        QRect drawn;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int strong = red ? c.red() : c.blue();
                if (strong > 180 && c.green() < 100 && (red ? c.blue() : c.red()) < 100)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        return drawn;
    };
    const QImage onScreen = StackedImage({&part, 1}, 1);
    ASSERT_FALSE(extent(onScreen, true).isEmpty());
    // On screen, the blue line above the axis is clipped away entirely, and the red one stops at
    // the plot's edges.
    ASSERT_TRUE(extent(onScreen, false).isEmpty());

    const std::optional<QByteArray> file = StackedChartsFile(TPictureFormat::Svg, {&part, 1}, 1);
    ASSERT_TRUE(file);
    QSvgRenderer svg(*file);
    QImage drawn(ImageWidth, ImageHeight, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    // The SVG, rendered back at the same size, must stop the red line where the screen did, within
    // two pixels, and show no blue.
    EXPECT_NEAR(extent(drawn, true).left(), extent(onScreen, true).left(), 2);
    EXPECT_NEAR(extent(drawn, true).right(), extent(onScreen, true).right(), 2);
    EXPECT_TRUE(extent(drawn, false).isEmpty());
}

// A screen of 200 % shows a chart of 300 x 200 pixels with 600 x 400: the picture has as many.
TEST(ChartView, StackedPicturesHaveThePixelsOfTheScreen)
{
    TChart chart;
    setUpDay(chart);
    TSeries line(chart, TSeriesKind::Line);
    line.Points().Append(Day, 50);
    line.Points().Append(Day + 1, 50);
    line.SetColour(0x000000FF);
    chart.AddSeries(line);
    TChartView upper(chart, u',');
    TChartView lower(chart, u',');
    const TChartPart parts[] = {{&upper, QSize(300, 200)}, {&lower, QSize(250, 100)}};
    const auto redRows = [](const QImage& image) {
        std::set<int> rows;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(Qt::red))
                    rows.insert(y);
        return rows;
    };
    // At ratio 1 the parts stack to the widest width and the summed heights: 300 by 200 plus 100.
    const QImage single = StackedImage(parts, 1);
    ASSERT_EQ(single.size(), QSize(300, 300));
    const std::set<int> singleRows = redRows(single);
    ASSERT_FALSE(singleRows.empty());
    for (const double ratio : {2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        const QImage picture = StackedImage(parts, ratio);
        EXPECT_EQ(picture.size(), QSize(300, 300) * ratio);
        // The line of the upper chart and of the lower one, where the screen shows them.
        const std::set<int> rows = redRows(picture);
        ASSERT_FALSE(rows.empty());
        // At ratio 2, a red row at 50 in the single picture must lie near row 100; the tolerance
        // grows with the ratio.
        EXPECT_NEAR(*rows.begin(), *singleRows.begin() * ratio, 2 * ratio);
        EXPECT_NEAR(*rows.rbegin(), *singleRows.rbegin() * ratio, 2 * ratio);
    }
}

// A full disk cuts a printed PDF short, or loses a piece of it, without an error: the check tells.
TEST(ChartView, IsCompletePdfTellsAWholeFileFromAMaimedOne)
{
    TChart chart;
    setUpDay(chart);
    TChartView view(chart, u',');
    const TChartPart part{&view, QSize(ImageWidth, ImageHeight)};
    const std::optional<QByteArray> made = StackedChartsFile(TPictureFormat::Pdf, {&part, 1}, 1);
    ASSERT_TRUE(made);
    const QByteArray& pdf = *made;
    EXPECT_TRUE(IsCompletePdf(pdf));
    // Offset of the cross-reference table's line. The +1 skips the newline so the offset points at
    // the keyword, and a not-found -1 becomes 0, which the ASSERT catches.
    const qsizetype table = pdf.lastIndexOf("\nxref\n") + 1;
    ASSERT_GT(table, 0);
    // A copy of the PDF with count bytes taken out at from; the original stays whole for the next
    // case.
    const auto without = [&](qsizetype from, qsizetype count) { return QByteArray(pdf).remove(from, count); };
    const std::pair<const char*, QByteArray> maimed[] = {
        {"empty", QByteArray()},
        {"no PDF", "%PDF-1.4\njust text\n%%EOF\n"},
        {"the last byte lost", pdf.chopped(1)},
        {"the end mark lost", pdf.chopped(6)},
        {"cut before the table", pdf.first(table)},
        {"cut half-way", pdf.first(pdf.size() / 2)},
        {"a piece of the first object lost", without(20, 10)},
        {"a piece of the page lost", without(pdf.size() / 2, 4096)},
        {"an entry of the table lost", without(table + 30, 20)},
        {"the trailer's word lost", without(pdf.lastIndexOf("trailer"), 8)},
    };
    // Each damaged copy, from an empty array to a lost table entry or trailer keyword, must be
    // rejected.
    for (const auto& [what, bytes] : maimed)
        EXPECT_FALSE(IsCompletePdf(bytes)) << what;
}

// The column of the left or the right axis line: the longest vertical run of black in that half.
int axisColumn(TChartView& view, bool right = false)
{
    // Counts the black pixels of each column in the chosen half. The column with the most wins,
    // ties keep the leftmost, and -1 means the half has no black.
    const QImage image = view.ToPixmap(ImageWidth, ImageHeight).toImage();
    int column = -1;
    int longest = 0;
    for (int x = right ? image.width() / 2 : 0; x < (right ? image.width() : image.width() / 2); ++x) {
        int black = 0;
        for (int y = 0; y < image.height(); ++y)
            black += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        if (black > longest) {
            longest = black;
            column = x;
        }
    }
    return column;
}

TEST(ChartView, AlignedViewsShareTheirLeftPlotEdge)
{
    TChart values;
    setUpDay(values);
    values.SetLeftAxis({false, -1000, 25000, QStringLiteral("[kWh]")});
    TChart outputs;
    setUpDay(outputs);
    outputs.SetLeftAxis({false, -2, 57, QString()});
    TChartView valuesView(values, u',');
    TChartView outputsView(outputs, u',');
    // Only the value 50 gets a label, so this axis's labels are much narrower than the other
    // chart's, which reach 25000. This gives the two views different left plot edges before
    // alignment.
    outputsView.SetAxisLabelFunction(
        [](double value) { return qFuzzyCompare(value, 50) ? QStringLiteral("R1") : QString(); });
    ASSERT_NE(axisColumn(valuesView), axisColumn(outputsView));

    // After AlignWith, both views must draw their left axis line in the same column.
    valuesView.AlignWith(outputsView);
    EXPECT_EQ(axisColumn(valuesView), axisColumn(outputsView));
}

// From one day to the next the value labels change width ("5", "12,5", "1000"): the plot area moved by 20 pixels.
TEST(ChartView, ThePlotAreaKeepsItsPlaceWhenTheValueLabelsChangeWidth)
{
    TChart chart;
    setUpDay(chart);
    TSeries left(chart, TSeriesKind::Line);
    TSeries right(chart, TSeriesKind::Line);
    right.SetAxis(TVerticalAxis::Right);
    chart.AddSeries(left);
    chart.AddSeries(right);
    TChartView view(chart, u',');
    std::set<int> leftColumns, rightColumns;
    // Ranges whose labels differ in width and sign. Each left and right axis column seen goes into
    // a set, which must end with one column each.
    for (const auto& [minimum, maximum] : {std::pair{0.0, 5.0}, std::pair{0.0, 1000.0}, std::pair{-10.0, 12.5},
                                           std::pair{0.0, 0.25}, std::pair{-40.0, 250.0}, std::pair{-1000.0, 0.0}}) {
        chart.SetLeftAxis({false, minimum, maximum, QStringLiteral("[°C]")});
        chart.SetRightAxis({false, minimum, maximum, QStringLiteral("[kW]")});
        leftColumns.insert(axisColumn(view));
        rightColumns.insert(axisColumn(view, true));
    }
    EXPECT_EQ(leftColumns.size(), 1u);
    EXPECT_EQ(rightColumns.size(), 1u);
}

} // namespace
