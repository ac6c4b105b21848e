#include "TextTable.h"

#include <gtest/gtest.h>

namespace {

class TextTableTest : public testing::Test
{
protected:
    void TearDown() override { SetCurrentTextRow(RowGerman); }
};

TEST_F(TextTableTest, GetTextFollowsTheCurrentRow)
{
    SetCurrentTextRow(RowGerman);
    EXPECT_EQ(GetText(TxtOk), u"OK");
    EXPECT_EQ(GetText(TxtOpen), u"Öffnen");
    SetCurrentTextRow(RowEnglish);
    EXPECT_EQ(GetText(TxtOk), u"OK");
    EXPECT_EQ(GetText(TxtOpen), u"Open");
    EXPECT_EQ(CurrentTextRow(), RowEnglish);
}

TEST_F(TextTableTest, GetTextOfRowIgnoresTheCurrentRow)
{
    SetCurrentTextRow(RowGerman);
    EXPECT_EQ(GetTextOfRow(RowEnglish, TxtMsgIniAccessFailed), u"Access to INI file failed. Settings cannot be saved.");
    EXPECT_EQ(GetTextOfRow(RowItalian, TxtCountry), u"Germania");
}

TEST_F(TextTableTest, OnlyTheDisclaimerContinuationMayBeEmpty)
{
    for (int row = 0; row < TextRowCount; ++row) {
        for (int entry = 0; entry < TextEntryCount; ++entry) {
            const QString text = GetTextOfRow(TTextRow(row), TTextEntry(entry));
            const bool mayBeEmpty = entry == TxtDisclaimerMore && row != RowFrench && row != RowSpanish;
            EXPECT_EQ(text.isEmpty(), mayBeEmpty) << "row " << row << " entry " << entry;
            EXPECT_FALSE(text.contains(u'&')) << "row " << row << " entry " << entry;
        }
    }
}

// Fragments are joined into longer texts, so every language must keep their blanks.
TEST_F(TextTableTest, TranslationsKeepTheBlanksOfFragments)
{
    for (int row = RowFrench; row < TextRowCount; ++row) {
        for (int entry = 0; entry < TextEntryCount; ++entry) {
            const QString english = GetTextOfRow(RowEnglish, TTextEntry(entry));
            const QString text = GetTextOfRow(TTextRow(row), TTextEntry(entry));
            if (text.isEmpty() || english.isEmpty())
                continue;
            EXPECT_EQ(text.startsWith(u' '), english.startsWith(u' ')) << "row " << row << " entry " << entry;
            // Italian puts its word for "found" before the number of files.
            if (!(row == RowItalian && entry == TxtFilesFoundOpen)) {
                EXPECT_EQ(text.endsWith(u' '), english.endsWith(u' ')) << "row " << row << " entry " << entry;
            }
        }
    }
}

TEST_F(TextTableTest, RangeCaptionKeepsItsBlanks)
{
    SetCurrentTextRow(RowEnglish);
    const QString caption = GetText(TxtAnalysisFromRange) + QStringLiteral("01.05.2008") + GetText(TxtTo) +
                            QStringLiteral("03.05.2008") + GetText(TxtFilesFoundOpen) + QStringLiteral("3") +
                            GetText(TxtFilesFoundClose);
    EXPECT_EQ(caption, u"Analysis from 01.05.2008 to 03.05.2008. (3 files found)");
    SetCurrentTextRow(RowItalian);
    EXPECT_EQ(GetText(TxtFilesFoundOpen) + QStringLiteral("3") + GetText(TxtFilesFoundClose), u". (Trovati 3 file)");
    EXPECT_EQ(GetText(TxtAnalysisFrom), u"Analisi del ");
    EXPECT_EQ(GetText(TxtAnalysisFromRange), u"Analisi dal ");
}

} // namespace
