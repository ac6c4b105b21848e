// The rows of the text table as UTF-8 literals, one source file per language.
#pragma once

#include "TextTable.h"

#include <array>

using TTextRowData = std::array<const char*, TextEntryCount>;

extern const TTextRowData GermanTexts;
extern const TTextRowData EnglishTexts;
extern const TTextRowData FrenchTexts;
extern const TTextRowData SpanishTexts;
extern const TTextRowData ItalianTexts;
extern const TTextRowData PortugueseTexts;
