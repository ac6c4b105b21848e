/*
 * Serves the text table. On first use, a function-local static converts every UTF-8 row literal to
 * a QString once, and later lookups only index it. Lookups by --lang code and by settings code
 * scan the fixed arrays. An unknown settings code falls back to the first choice, German.
 */
#include "TextTable.h"

#include "TextRows.h"

#include <array>

namespace {

using TTable = std::array<std::array<QString, TextEntryCount>, TextRowCount>;

const TTable& textTable()
{
    static const TTable table = [] {
        // This order must match TTextRow, since the row index picks the source; for example, row
        // 1, RowEnglish, reads EnglishTexts.
        const std::array<const TTextRowData*, TextRowCount> sources = {&GermanTexts,  &EnglishTexts, &FrenchTexts,
                                                                       &SpanishTexts, &ItalianTexts, &PortugueseTexts};
        TTable filled;
        for (int row = 0; row < TextRowCount; ++row) {
            for (int entry = 0; entry < TextEntryCount; ++entry)
                filled[row][entry] = QString::fromUtf8((*sources[row])[entry]);
        }
        return filled;
    }();
    return table;
}

} // namespace

QString GetTextOfRow(TTextRow row, TTextEntry entry)
{
    return textTable()[row][entry];
}

std::optional<TTextRow> TextRowOfCode(QStringView code)
{
    for (int row = 0; row < TextRowCount; ++row) {
        if (TextRows[row].Code == code)
            return TTextRow(row);
    }
    return std::nullopt;
}

const TLanguageChoice& LanguageChoiceOfCode(std::int8_t settingsCode)
{
    for (const TLanguageChoice& choice : LanguageChoices) {
        if (choice.SettingsCode == settingsCode)
            return choice;
    }
    return LanguageChoices.front();
}
