#include "TextTable.h"

#include "TextRows.h"

#include <array>

namespace {

using TTable = std::array<std::array<QString, TextEntryCount>, TextRowCount>;

const TTable& textTable()
{
    static const TTable table = [] {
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

TTextRow currentRow = RowGerman;

} // namespace

QString GetText(TTextEntry entry)
{
    return textTable()[currentRow][entry];
}

QString GetTextOfRow(TTextRow row, TTextEntry entry)
{
    return textTable()[row][entry];
}

void SetCurrentTextRow(TTextRow row)
{
    currentRow = row;
}

TTextRow CurrentTextRow()
{
    return currentRow;
}

QLocale TextRowLocale(TTextRow row)
{
    static const std::array<QLocale, TextRowCount> locales = {
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::French, QLocale::France),  QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::Italian, QLocale::Italy),  QLocale(QLocale::Portuguese, QLocale::Portugal)};
    return locales[row];
}
