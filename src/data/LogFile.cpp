#include "LogFile.h"

#include "Conversion.h"
#include "Error.h"
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo(path).isFile() ? TPreparedFile::TFailure::Unreadable : TPreparedFile::TFailure::Missing;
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
    const auto keep = [this](const char* start, const char* end) {
        if (start != end)
            lines.emplace_back(start, static_cast<std::size_t>(end - start));
    };
    // Each LF and each CR ends a line; CR LF leaves an empty line between the two, which goes like any other.
    const char* const end = rest.data() + rest.size();
    for (const char* lineStart = rest.data(); lineStart < end;) {
        const auto* lineFeed = static_cast<const char*>(std::memchr(lineStart, '\n', std::size_t(end - lineStart)));
        const char* const segmentEnd = lineFeed ? lineFeed : end;
        while (const auto* carriageReturn =
                   static_cast<const char*>(std::memchr(lineStart, '\r', std::size_t(segmentEnd - lineStart)))) {
            keep(lineStart, carriageReturn);
            lineStart = carriageReturn + 1;
        }
        keep(lineStart, segmentEnd);
        lineStart = segmentEnd + 1;
    }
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
