// libFuzzer target: any bytes as an INI file, through the settings' own reader and writer. Content that is not
// written must come back byte for byte; a written key must read back once the text is parsed again, and every
// other value must read as before.
#include "IniFile.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

struct TKey
{
    const char16_t* Section;
    const char16_t* Key;
};

constexpr std::array<TKey, 5> otherKeys = {{{u"Main", u"Language"},
                                            {u"Main", u"LastUsedDir"},
                                            {u"Child", u"LineWidth"},
                                            {u"Child", u"T1Label"},
                                            {u"x", u"x"}}};

bool sameValues(const TIniFile& a, const TIniFile& b)
{
    return std::ranges::all_of(otherKeys, [&](const TKey& k) {
        return a.ReadString(k.Section, k.Key, QString()) == b.ReadString(k.Section, k.Key, QString()) &&
               a.ReadInteger(k.Section, k.Key, -1) == b.ReadInteger(k.Section, k.Key, -1) &&
               a.HasKey(k.Section, k.Key) == b.HasKey(k.Section, k.Key);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TIniFile parsed(content);
    if (parsed.ToBytes() != content)
        __builtin_trap(); // nothing written, nothing changed

    // The input's first bytes as the value, with line breaks and blanks and quotes at either end.
    const QString value = QString::fromUtf8(content.first(std::min<qsizetype>(content.size(), 80)));
    TIniFile written(content);
    written.WriteString(u"Child", u"ChartTitle", value);
    const QByteArray bytes = written.ToBytes();
    const TIniFile reread(bytes);
    if (reread.ToBytes() != bytes)
        __builtin_trap();
    // A line break in a value would start a line of its own; it is written as a blank.
    QString expected = value;
    expected.replace(u'\r', u' ').replace(u'\n', u' ');
    if (reread.ReadString(u"Child", u"ChartTitle", QString()) != expected)
        __builtin_trap();
    if (!sameValues(parsed, reread))
        __builtin_trap();
    return 0;
}
