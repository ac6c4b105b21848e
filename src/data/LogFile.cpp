#include "LogFile.h"

#include "Conversion.h"
#include "Error.h"
#include "RegularFile.h"
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>

#include <bit>
#include <cstring>

namespace {

// Log text eight bytes at a time: a word holds its bytes in text order from the lowest byte up, whatever the
// machine's byte order.
using TWord = std::uint64_t;
constexpr int wordSize = sizeof(TWord);

constexpr TWord eachByte(unsigned char byte)
{
    return 0x0101010101010101u * byte;
}

// The top bit of every byte of the word that equals `byte`, and no other bit.
constexpr TWord bytesEqual(TWord word, unsigned char byte)
{
    const TWord differs = word ^ eachByte(byte);
    // Adding 0x7F to the low seven bits reaches the top bit unless they are all zero, and never carries further.
    return ~(((differs & eachByte(0x7F)) + eachByte(0x7F)) | differs) & eachByte(0x80);
}

// The index in its word of the first byte that a mark of bytesEqual stands for; the marks are not zero.
constexpr int firstMarked(TWord marks)
{
    return std::countr_zero(marks) / 8;
}

// The eight bytes from `at` on.
TWord wordAt(const char* at)
{
    TWord word;
    std::memcpy(&word, at, wordSize);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// The fewer than eight bytes from `at` to `end`, the others zero. Reads nothing outside [begin, end): the last eight
// bytes of the text where it has that many.
TWord lastWord(const char* at, const char* begin, const char* end)
{
    const auto rest = end - at;
    if (end - begin >= wordSize)
        return wordAt(end - wordSize) >> 8 * (wordSize - rest);
    char bytes[wordSize] = {};
    std::memcpy(bytes, at, std::size_t(rest));
    return wordAt(bytes);
}

QStringView translatedUnit(QStringView unit)
{
    if (unit == u"[W]")
        return u"[kW]";
    if (unit == u"[C]")
        return u"[°C]";
    if (unit == u"[F]")
        return u"[°F]";
    return unit;
}

std::string_view withoutByteOrderMark(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return bytes;
}

// The first field, then the thirteen value columns in channel order.
constexpr int headerFieldCount = 1 + ColumnChannelCount;

/// What a header line says, before it is applied to a reading context.
struct THeaderFacts
{
    bool HasSeparator = false;
    bool Passes = false;
    /// The style the first field names.
    std::optional<TTimestampStyle> Style;
    /// The units of the fields examined, translated; views into the header or static texts.
    std::array<std::optional<QStringView>, ChannelCount> Units;
    bool PowerInWatts = false;
    /// The power column was examined and matched.
    bool PowerChecked = false;
};

THeaderFacts readHeader(const QString& header)
{
    THeaderFacts facts;
    QChar separator;
    if (header.contains(u';'))
        separator = u';';
    else if (header.contains(u'\t'))
        separator = u'\t';
    else
        return facts;
    facts.HasSeparator = true;

    QStringView rest(header);
    for (int i = 0; i < headerFieldCount; ++i) {
        // Without a further separator the last field repeats, so a header with too few fields fails.
        QStringView field = rest;
        if (const qsizetype end = rest.indexOf(separator); end >= 0) {
            field = rest.first(end);
            rest = rest.sliced(end + 1);
        }
        if (const qsizetype bracket = field.indexOf(u'['); bracket >= 0) {
            if (i > 0) {
                const QStringView unit = field.sliced(bracket);
                facts.Units[i - 1] = translatedUnit(unit);
                facts.PowerInWatts = facts.PowerInWatts || unit == u"[W]";
            }
            field = field.first(bracket);
        }
        if (i == 0) {
            if (field == u"DATE & TIME")
                facts.Style = tsYearFirst;
            else if (field == u"dd.mm.yy hh:mm")
                facts.Style = tsDayFirst;
            else
                return facts;
            continue;
        }
        if (field != ChannelTable[i - 1].Column)
            return facts;
        facts.PowerChecked = facts.PowerChecked || i - 1 == Power;
    }
    facts.Passes = true;
    return facts;
}

std::optional<TDateTime> readFileDate(const TLogLines& lines, TTimestampStyle style)
{
    if (lines.IsEmpty())
        return std::nullopt;
    const std::string_view line = lines.Count() > 1 ? lines[1] : lines[0];
    TDateTime date;
    if (TryReadDate(line.substr(0, 10), style, date))
        return date;
    // A timestamp with the time of day; the time stays in the result.
    if (TryReadDateTime(line.substr(0, 16), tsDayFirst, date))
        return date;
    return std::nullopt;
}

// Why the lines give no date, if they give none.
TTextEntry dateFailure(const TLogLines& lines)
{
    return lines.IsEmpty() ? TxtMsgNoMeasuredValues : TxtMsgInvalidLogFile;
}

// The bytes of the file, in the memory `bytes` has, or why there are none.
TPreparedFile::TFailure readBytes(const QString& path, QByteArray& bytes)
{
    QFile file;
    if (const TOpening opening = OpenRegularFile(path, file); opening != TOpening::Opened)
        return opening == TOpening::Missing ? TPreparedFile::TFailure::Missing : TPreparedFile::TFailure::Unreadable;
    if (file.size() > MaxLogFileSize)
        return TPreparedFile::TFailure::TooLarge;
    bytes.resize(file.size());
    const qint64 read = file.read(bytes.data(), bytes.size());
    return read == bytes.size() ? TPreparedFile::TFailure::None : TPreparedFile::TFailure::Unreadable;
}

QString decodedHeader(std::string_view header)
{
    return DecodeUtf8OrWindows1252(QByteArrayView(header.data(), static_cast<qsizetype>(header.size())));
}

} // namespace

TLogLines::TLogLines(QByteArray bytes)
{
    Assign(std::move(bytes));
}

QByteArray TLogLines::TakeText()
{
    lines.clear();
    first = 0;
    return std::move(text);
}

void TLogLines::Assign(QByteArray bytes)
{
    text = std::move(bytes);
    lines.clear();
    first = 0;
    const std::string_view rest = withoutByteOrderMark(std::string_view(text.constData(), std::size_t(text.size())));
    const char* const begin = rest.data();
    const char* const end = begin + rest.size();
    const auto keep = [this](const char* start, const char* stop) {
        if (start != stop)
            lines.emplace_back(start, static_cast<std::size_t>(stop - start));
    };
    // Each LF and each CR ends a line; CR LF leaves an empty line between the two, which goes like any other.
    const char* lineStart = begin;
    const auto endLinesIn = [&](TWord word, const char* at) {
        // Most words hold no byte below 14, and so no line end.
        if (((word - eachByte(14)) & ~word & eachByte(0x80)) == 0)
            return;
        for (TWord ends = bytesEqual(word, '\n') | bytesEqual(word, '\r'); ends; ends &= ends - 1) {
            const char* const lineEnd = at + firstMarked(ends);
            keep(lineStart, lineEnd);
            lineStart = lineEnd + 1;
        }
    };
    const char* at = begin;
    for (; end - at >= wordSize; at += wordSize)
        endLinesIn(wordAt(at), at);
    if (at != end)
        endLinesIn(lastWord(at, begin, end), at);
    keep(lineStart, end);
}

std::size_t TLogLines::FileLineNumber(std::size_t i) const
{
    // Counted only when asked: the lines are views into the text, so the line ends before this one tell.
    const char* const line = (*this)[i].data();
    std::size_t number = 1;
    for (const char* c = text.constData(); c != line; ++c)
        number += *c == '\n' || (*c == '\r' && c[1] != '\n');
    return number;
}

std::array<QString, ChannelCount> TReadingContext::DefaultUnits()
{
    std::array<QString, ChannelCount> units;
    for (int channel = 0; channel < ChannelCount; ++channel)
        units[channel] = ChannelTable[channel].DefaultUnit.toString();
    return units;
}

QByteArray ReadLogFile(const QString& path)
{
    QByteArray bytes;
    if (const TPreparedFile::TFailure failure = readBytes(path, bytes); failure != TPreparedFile::TFailure::None)
        throw TError(failure == TPreparedFile::TFailure::TooLarge ? TxtMsgFileTooLarge : TxtMsgOpenFileError,
                     QFileInfo(path).fileName());
    return bytes;
}

QString ReadLogLines(const QString& path, TLogLines& lines)
{
    return SplitLogLines(ReadLogFile(path), lines);
}

QString SplitLogLines(QByteArray bytes, TLogLines& lines)
{
    lines = TLogLines(std::move(bytes));
    if (lines.IsEmpty())
        throw TError(TxtMsgNoMeasuredValues);
    return decodedHeader(lines.TakeFirst());
}

bool CheckHeader(TReadingContext& context, const QString& header)
{
    const THeaderFacts facts = readHeader(header);
    if (!facts.HasSeparator)
        throw TError(TxtMsgInvalidLogFile);
    context.PowerInWatts = facts.PowerInWatts;
    if (facts.Style)
        context.Style = *facts.Style;
    // Most files repeat the units of the file before them: nothing to copy then.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (facts.Units[channel] && context.Units[channel] != *facts.Units[channel])
            context.Units[channel] = facts.Units[channel]->toString();
    }
    if (facts.PowerChecked && context.Units[Power].contains(u"MBtu/h"))
        context.Units[Energy] = QStringLiteral("[MBtu]");
    return facts.Passes;
}

TDateTime GetFileDate(const TLogLines& lines, TTimestampStyle style)
{
    if (const std::optional<TDateTime> date = readFileDate(lines, style))
        return *date;
    throw TError(dateFailure(lines));
}

TPreparedFile TFileReader::Prepare(const QString& path)
{
    TPreparedFile file;
    file.Path = path;
    file.Failure = readBytes(path, bytes);
    if (file.Failure != TPreparedFile::TFailure::None)
        return file;
    const std::string_view text = withoutByteOrderMark(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    file.Empty = bytes.isEmpty();
    file.StartsWithEmptyLine = !text.empty() && (text.front() == '\r' || text.front() == '\n');
    lines.Assign(std::move(bytes));
    if (!lines.IsEmpty()) {
        file.Header = decodedHeader(lines.TakeFirst());
        // A header that names the style decides how this file reads, whatever the files before it said.
        if (const THeaderFacts facts = readHeader(*file.Header); facts.Style) {
            file.Lines = std::move(lines);
            ReadBody(file, *facts.Style, facts.PowerInWatts);
            return file;
        }
    }
    // The rest waits for the files before this one; the lines go with the file.
    file.Lines = std::exchange(lines, TLogLines());
    return file;
}

void TFileReader::ReadBody(TPreparedFile& file, TTimestampStyle style, bool powerInWatts)
{
    TPreparedFile::TBody& body = file.Body.emplace(TPreparedFile::TBody{style, powerInWatts, std::nullopt, {}, {}});
    body.Date = readFileDate(file.Lines, style);
    body.DateFailure = dateFailure(file.Lines);
    if (body.Date) {
        body.Day = days.Read(*body.Date, file.Lines.Lines(), style, powerInWatts);
        if (body.Day.CutOff)
            body.Day.CutOff->FileLine = file.Lines.FileLineNumber(body.Day.CutOff->DataLine);
    }
    // Its memory serves the next file.
    lines = std::move(file.Lines);
    bytes = lines.TakeText();
}
