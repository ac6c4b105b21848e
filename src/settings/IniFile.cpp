#include "IniFile.h"

#include "SystemPath.h"
#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <limits>

namespace {

// What the system's profile functions return at most for one value.
constexpr qsizetype MaxValueLength = 2047;

bool isComment(QStringView trimmedLine)
{
    return trimmedLine.startsWith(u';') || trimmedLine.startsWith(u'#');
}

std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const QStringView rest = trimmed.sliced(1);
    const qsizetype close = rest.indexOf(u']');
    return (close < 0 ? rest : rest.first(close)).trimmed();
}

struct TKeyLine
{
    QStringView key;
    QStringView value;
};

std::optional<TKeyLine> keyLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0 || isComment(trimmed) || trimmed.startsWith(u'['))
        return std::nullopt;
    return TKeyLine{trimmed.first(equals).trimmed(), trimmed.sliced(equals + 1).trimmed()};
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

bool isEnclosedInQuotes(QStringView value)
{
    return value.size() >= 2 && isQuote(value.front()) && value.back() == value.front();
}

// The value of a key line without blanks or enclosing quotes, cut to the longest value kept.
QString valueOf(QStringView line)
{
    QStringView text = keyLine(line)->value;
    if (isEnclosedInQuotes(text))
        text = text.sliced(1, text.size() - 2);
    if (text.size() > MaxValueLength) {
        text.truncate(MaxValueLength);
        // Never keep half of a surrogate pair.
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text.toString();
}

// Blanks at either end and enclosing quotes would be lost on reading, so such a value goes into quotes.
// A line break would split the line and leave the rest as a stray line, so it becomes a blank.
QString encodeValue(QString value)
{
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    if (value != value.trimmed() || isEnclosedInQuotes(value))
        return u'"' + value + u'"';
    return value;
}

int digitValue(QChar c, int base)
{
    const char16_t code = c.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (base == 16 && code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    if (base == 16 && code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    return -1;
}

std::optional<std::int32_t> parseInteger(QStringView text)
{
    const bool hexadecimal = text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
    const int base = hexadecimal ? 16 : 10;
    qsizetype pos = hexadecimal ? 2 : 0;
    bool negative = false;
    if (!hexadecimal && pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    if (pos == text.size())
        return std::nullopt;
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = digitValue(text[pos], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(value);
}

// Code units of one or two bytes; those of ASCII characters are recognised without decoding.
struct TCodeUnits
{
    qsizetype Size;
    bool BigEndian;

    bool Is(QByteArrayView bytes, qsizetype pos, char c) const
    {
        if (Size == 1)
            return bytes[pos] == c;
        return BigEndian ? bytes[pos] == 0 && bytes[pos + 1] == c : bytes[pos] == c && bytes[pos + 1] == 0;
    }
};

} // namespace

TIniFile::TIniFile(QByteArrayView content)
{
    if (content.startsWith("\xFF\xFE"))
        encoding = TEncoding::Utf16LittleEndian;
    else if (content.startsWith("\xFE\xFF"))
        encoding = TEncoding::Utf16BigEndian;
    const qsizetype markSize = encoding != TEncoding::EightBit ? 2 : content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    byteOrderMark = content.first(markSize).toByteArray();
    QByteArrayView text = content.sliced(markSize);
    const TCodeUnits units{encoding == TEncoding::EightBit ? 1 : 2, encoding == TEncoding::Utf16BigEndian};
    // The odd last byte of a UTF-16 file is no character; it stays last, so that lines added before it stay aligned.
    strayByte = text.last(text.size() % units.Size).toByteArray();
    text.chop(strayByte.size());
    bool windowsBreaks = false;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !units.Is(text, end, '\n'))
            end += units.Size;
        const bool lineFeed = end < text.size();
        const qsizetype next = lineFeed ? end + units.Size : end;
        // A carriage return is part of a line break only before a line feed: lines added after it must start anew.
        if (lineFeed && end - start >= units.Size && units.Is(text, end - units.Size, '\r'))
            end -= units.Size;
        windowsBreaks = windowsBreaks || next - end == 2 * units.Size;
        const QByteArrayView bytes = text.sliced(start, end - start);
        lines.append(parsed(decoded(bytes), bytes.toByteArray(), text.sliced(end, next - end).toByteArray()));
        start = next;
    }
    lineBreak = windowsBreaks ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

TIniFile::TLine TIniFile::parsed(QString text, QByteArray bytes, QByteArray lineBreak)
{
    TLine line{std::move(text), std::move(bytes), std::move(lineBreak), TKind::Other, QString()};
    if (const std::optional<QStringView> name = sectionName(line.Text)) {
        line.Kind = TKind::Section;
        line.Name = name->toString().toCaseFolded();
    } else if (const std::optional<TKeyLine> entry = keyLine(line.Text)) {
        line.Kind = TKind::Key;
        line.Name = entry->key.toString().toCaseFolded();
    }
    return line;
}

QByteArray TIniFile::ToBytes() const
{
    QByteArray bytes = byteOrderMark;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TLine& line = lines[i];
        bytes += line.Bytes;
        // A last line without a break gets one when lines were added after it.
        bytes += line.Break.isEmpty() && i + 1 < lines.size() ? encoded(lineBreak) : line.Break;
    }
    return bytes + strayByte;
}

QString TIniFile::decoded(QByteArrayView bytes) const
{
    if (encoding == TEncoding::EightBit)
        return DecodeUtf8OrWindows1252(bytes);
    QStringDecoder decoder(encoding == TEncoding::Utf16BigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                           QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray TIniFile::encoded(const QString& text) const
{
    // UTF-8, and the bytes of a file name as the system gave them.
    if (encoding == TEncoding::EightBit)
        return PathToSystem(text);
    QStringEncoder encoder(encoding == TEncoding::Utf16BigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE);
    return encoder.encode(text);
}

void TIniFile::insertLine(qsizetype index, const QString& text)
{
    lines.insert(index, parsed(text, encoded(text), encoded(lineBreak)));
}

QString TIniFile::ReadString(QStringView section, QStringView key, const QString& defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

std::int32_t TIniFile::ReadInteger(QStringView section, QStringView key, std::int32_t defaultValue) const
{
    const std::optional<QString> text = value(section, key);
    return text ? parseInteger(*text).value_or(defaultValue) : defaultValue;
}

bool TIniFile::ReadBool(QStringView section, QStringView key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::HasKey(QStringView section, QStringView key) const
{
    const std::optional<TSection> range = findSection(section);
    return range && findKey(*range, key);
}

void TIniFile::WriteString(QStringView section, QStringView key, const QString& value)
{
    const QString text = key.toString() + u'=' + encodeValue(value);
    const std::optional<TSection> range = findSection(section);
    if (!range) {
        if (!lines.isEmpty() && !lines.back().Text.trimmed().isEmpty())
            insertLine(lines.size(), QString());
        insertLine(lines.size(), u'[' + section.toString() + u']');
        insertLine(lines.size(), text);
        return;
    }
    if (const std::optional<qsizetype> index = findKey(*range, key)) {
        TLine& line = lines[*index];
        // A line that says the same keeps its bytes, whatever their encoding.
        if (line.Text != text)
            line = parsed(text, encoded(text), line.Break);
        return;
    }
    // After the section's last entry, so that blank lines and comments before the next section stay there.
    qsizetype insertAt = range->header + 1;
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        const QStringView trimmed = QStringView(lines[i].Text).trimmed();
        if (!trimmed.isEmpty() && !isComment(trimmed))
            insertAt = i + 1;
    }
    insertLine(insertAt, text);
}

void TIniFile::WriteInteger(QStringView section, QStringView key, std::int32_t value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(QStringView section, QStringView key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<TIniFile::TSection> TIniFile::findSection(QStringView section) const
{
    const QString name = section.toString().toCaseFolded();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].Kind != TKind::Section || lines[i].Name != name)
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && lines[end].Kind != TKind::Section)
            ++end;
        return TSection{i, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> TIniFile::findKey(TSection range, QStringView key) const
{
    const QString name = key.toString().toCaseFolded();
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (lines[i].Kind == TKind::Key && lines[i].Name == name)
            return i;
    }
    return std::nullopt;
}

std::optional<qsizetype> TIniFile::findLine(QStringView section, QStringView key) const
{
    const std::optional<TSection> range = findSection(section);
    return range ? findKey(*range, key) : std::nullopt;
}

std::optional<QString> TIniFile::value(QStringView section, QStringView key) const
{
    const std::optional<qsizetype> index = findLine(section, key);
    return index ? std::optional(valueOf(lines[*index].Text)) : std::nullopt;
}

QString TIniFile::ReadPath(QStringView section, QStringView key, const QString& defaultValue) const
{
    const std::optional<qsizetype> index = findLine(section, key);
    if (!index)
        return defaultValue;
    const TLine& line = lines[*index];
    if (encoding == TEncoding::EightBit) {
        // Bytes that are no UTF-8 are a name this program saved as the system gave it, or one typed on Windows.
        const QString path = valueOf(PathFromSystem(line.Bytes));
        if (IsRegularFile(path) || IsFolder(path))
            return path;
    }
    return valueOf(line.Text);
}
