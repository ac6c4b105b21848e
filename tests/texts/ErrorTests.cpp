#include "Error.h"

#include <gtest/gtest.h>

namespace {

TEST(Error, UserErrorsCarryTheirEntryAndTheTextOfTheLanguageWhenRaised)
{
    SetCurrentTextRow(RowEnglish);
    const TError withDetail(TxtMsgOpenFileError, QStringLiteral("20080515.csv"));
    SetCurrentTextRow(RowGerman);
    const TError plain(TxtMsgNoMeasuredValues);
    EXPECT_EQ(withDetail.Message(), u"Error occurred while opening file\n\n20080515.csv");
    EXPECT_EQ(withDetail.Entry(), TxtMsgOpenFileError);
    EXPECT_EQ(plain.Message(), GetTextOfRow(RowGerman, TxtMsgNoMeasuredValues));
    EXPECT_EQ(plain.Entry(), TxtMsgNoMeasuredValues);
}

TEST(Error, InternalErrorsShowTheirNumberAndNoEntry)
{
    try {
        RaiseInternalError(7);
    } catch (const TError& error) {
        EXPECT_EQ(error.Message(), u"Illegal State (7).");
        EXPECT_FALSE(error.Entry());
        return;
    }
    ADD_FAILURE() << "no error raised";
}

} // namespace
