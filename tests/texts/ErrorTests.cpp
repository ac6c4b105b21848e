#include "Error.h"

#include <gtest/gtest.h>

namespace {

TEST(Error, UserErrorsCarryTheirEntryAndAreWordedInTheLanguageTheyAreShownIn)
{
    const TError withDetail(TxtMsgOpenFileError, QStringLiteral("20080515.csv"));
    const TError plain(TxtMsgNoMeasuredValues);
    EXPECT_EQ(withDetail.Message(TLanguage(RowEnglish)), u"Error occurred while opening file\n\n20080515.csv");
    EXPECT_EQ(withDetail.Message(TLanguage(RowGerman)), u"Fehler beim Öffnen der Datei.\n\n20080515.csv");
    EXPECT_EQ(withDetail.Entry(), TxtMsgOpenFileError);
    EXPECT_EQ(withDetail.Detail(), u"20080515.csv");
    EXPECT_STREQ(withDetail.what(), "Error occurred while opening file\n\n20080515.csv");
    EXPECT_EQ(plain.Message(TLanguage(RowGerman)), GetTextOfRow(RowGerman, TxtMsgNoMeasuredValues));
    EXPECT_EQ(plain.Entry(), TxtMsgNoMeasuredValues);
}

TEST(Error, InternalErrorsShowTheirNumberInEveryLanguageAndNoEntry)
{
    try {
        RaiseInternalError(7);
    } catch (const TError& error) {
        EXPECT_EQ(error.Message(TLanguage(RowFrench)), u"Illegal State (7).");
        EXPECT_FALSE(error.Entry());
        return;
    }
    ADD_FAILURE() << "no error raised";
}

} // namespace
