/*
 * Checks the text table: a TLanguage picks one row and gives its texts and locale, codes from the
 * tools and from the settings map to rows, and every row's texts meet the rules that joining them
 * into captions needs.
 */
#include "TextTable.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTableTest, ALanguageGivesTheTextsOfItsRow)
{
    TLanguage language;
    // A language made without a row starts as German.
    EXPECT_EQ(language.Row(), RowGerman);
    EXPECT_EQ(language.Text(TxtOk), u"OK");
    EXPECT_EQ(language.Text(TxtOpen), u"Öffnen");
    language.SetRow(RowEnglish);
    EXPECT_EQ(language.Text(TxtOpen), u"Open");
    EXPECT_EQ(language.Locale(), QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(GetTextOfRow(RowEnglish, TxtMsgIniAccessFailed), u"Access to INI file failed. Settings cannot be saved.");
    EXPECT_EQ(GetTextOfRow(RowItalian, TxtCountry), u"Germania");
}

TEST(TextTableTest, LanguagesByTheToolsCodeAndByTheSettingsCode)
{
    EXPECT_EQ(TextRowOfCode(u"de"), RowGerman);
    EXPECT_EQ(TextRowOfCode(u"pt"), RowPortuguese);
    // Only language codes are taken: "gb" names no row, and neither does an empty code.
    EXPECT_EQ(TextRowOfCode(u"gb"), std::nullopt);
    EXPECT_EQ(TextRowOfCode(u""), std::nullopt);
    struct Case
    {
        std::int8_t code;
        TTextRow row;
        QLocale::Territory territory;
    };
    // 0 is "none chosen yet"; an unknown code from a damaged file means German as well.
    for (const Case& c : {Case{0, RowGerman, QLocale::Germany}, Case{1, RowGerman, QLocale::Germany},
                          Case{2, RowEnglish, QLocale::UnitedKingdom}, Case{6, RowPortuguese, QLocale::Portugal},
                          Case{7, RowEnglish, QLocale::UnitedStates}, Case{8, RowGerman, QLocale::Germany},
                          Case{-1, RowGerman, QLocale::Germany}}) {
        // Codes 2 and 7 share the English row and differ only in territory, the United Kingdom
        // against the United States.
        EXPECT_EQ(LanguageChoiceOfCode(c.code).Row, c.row) << int(c.code);
        EXPECT_EQ(LanguageChoiceOfCode(c.code).Territory, c.territory) << int(c.code);
    }
}

TEST(TextTableTest, OnlyTheDisclaimerContinuationMayBeEmpty)
{
    // Walks every entry of every row; TxtDisclaimerMore must be empty everywhere except French and
    // Spanish, where it must be filled, and no text may hold an ampersand.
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
TEST(TextTableTest, TranslationsKeepTheBlanksOfFragments)
{
    // Rows before RowFrench in the enumeration are left out of the comparison with English.
    for (int row = RowFrench; row < TextRowCount; ++row) {
        for (int entry = 0; entry < TextEntryCount; ++entry) {
            const QString english = GetTextOfRow(RowEnglish, TTextEntry(entry));
            const QString text = GetTextOfRow(TTextRow(row), TTextEntry(entry));
            // An empty text has no blanks to compare.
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

TEST(TextTableTest, RangeCaptionKeepsItsBlanks)
{
    const TLanguage english(RowEnglish);
    // Fragments are joined with nothing between them, so the blanks come from the entries:
    // "Analysis from " + date + " to " + date + ". (" + 3 + " files found)".
    const QString caption = english.Text(TxtAnalysisFromRange) + QStringLiteral("01.05.2008") + english.Text(TxtTo) +
                            QStringLiteral("03.05.2008") + english.Text(TxtFilesFoundOpen) + QStringLiteral("3") +
                            english.Text(TxtFilesFoundClose);
    EXPECT_EQ(caption, u"Analysis from 01.05.2008 to 03.05.2008. (3 files found)");
    const TLanguage italian(RowItalian);
    // Italian moves its verb into the opening fragment, ". (Trovati ", which is why the blank
    // check excuses that entry.
    EXPECT_EQ(italian.Text(TxtFilesFoundOpen) + QStringLiteral("3") + italian.Text(TxtFilesFoundClose),
              u". (Trovati 3 file)");
    EXPECT_EQ(italian.Text(TxtAnalysisFrom), u"Analisi del ");
    // The single-day and range openings differ only in the preposition, del against dal.
    EXPECT_EQ(italian.Text(TxtAnalysisFromRange), u"Analisi dal ");
}

} // namespace
