/*
 * Checks that a month ends on the first day of the next one, also across New Year, and that month
 * 13 raises an error.
 */
#include "LogFixtures.h"

#include "Error.h"
#include "Month.h"

#include <gtest/gtest.h>

namespace {

TEST(MonthNode, CalendarBoundsAndFailures)
{
    TMonth february(2, 2024);
    EXPECT_EQ(february.EndDate, EncodeDate(2024, 3, 1));
    TMonth december(12, 2023);
    EXPECT_EQ(december.EndDate, EncodeDate(2024, 1, 1));
    EXPECT_EQ(ErrorOf([&] { TMonth(13, 2024); }), u"Illegal State (31).");
}

} // namespace
