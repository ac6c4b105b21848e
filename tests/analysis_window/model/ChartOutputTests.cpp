// The rules of saving and printing that need no chart: the proposed file name and the printed page.
#include "ChartOutput.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartOutputRules, ProposedNames)
{
    struct Case
    {
        TSpan span;
        TDateTime start;
        const char* name;
    };
    for (const Case& c :
         {Case{SpanDay, EncodeDate(2009, 3, 5), "Chart 2009-03-05.bmp"},
          Case{SpanMonth, EncodeDate(2009, 3, 1), "Chart 03. 2009.bmp"},
          Case{SpanDay, EncodeDate(2024, 12, 31) + 0.75, "Chart 2024-12-31.bmp"},
          Case{SpanMonth, EncodeDate(2024, 12, 1), "Chart 12. 2024.bmp"},
          Case{SpanYear, EncodeDate(2024, 1, 1), "Chart 2024.bmp"}, Case{SpanDay, 0, "Chart 1899-12-30.bmp"},
          Case{SpanDay, -1e9, "Chart.bmp"}, Case{SpanMonth, 1e9, "Chart.bmp"}})
        EXPECT_EQ(ProposedChartFileName(c.span, c.start), QString::fromUtf8(c.name)) << c.name;
}

TEST(ChartOutputRules, PrintLayoutKeepsTheProportionsAndCentresNinetyPercent)
{
    struct Case
    {
        QSize page;
        int width, values, outputs;
        QRect valuesRect, outputsRect;
    };
    const Case cases[] = {
        // Limited by the page width: 1000 x 625, 90 % of it is 900 x 562.
        {{1000, 700}, 800, 400, 100, {50, 69, 900, 450}, {50, 519, 900, 112}},
        // Limited by the page height: 560 x 700.
        {{1000, 700}, 400, 400, 100, {248, 35, 504, 504}, {248, 539, 504, 126}},
        // One chart alone takes the whole height.
        {{1000, 700}, 800, 0, 100, {50, 294, 900, 0}, {50, 294, 900, 112}},
        // A landscape A4 page of a 1200 dpi printer.
        {{13699, 9583}, 3800, 2000, 119, {685, 1354, 12329, 6488}, {685, 7842, 12329, 385}},
    };
    for (const Case& c : cases) {
        const std::optional<TPrintLayout> layout = PrintLayout(c.page, c.width, c.values, c.outputs);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->Values, c.valuesRect) << c.width << ' ' << c.values;
        EXPECT_EQ(layout->Outputs, c.outputsRect) << c.width << ' ' << c.values;
    }
    EXPECT_FALSE(PrintLayout({1000, 700}, 0, 400, 100));
    EXPECT_FALSE(PrintLayout({1000, 700}, 800, 0, 0));
}

} // namespace
