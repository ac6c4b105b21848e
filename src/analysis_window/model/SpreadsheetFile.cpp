/*
 * Prepares a log file for a spreadsheet program. For the two English language codes it rewrites
 * the semicolon-separated log into a comma-separated copy with decimal points and a shortened
 * name; for any other language it copies the bytes unchanged. WriteSpreadsheetCopy writes the
 * result into an absolute folder, throwing TError when that fails. LibreOfficeImportOption derives
 * a CSV import filter from the same language choice and from the log's bytes, their encoding and
 * date order, and SpreadsheetArguments passes it only to a program recognised as LibreOffice.
 */
#include "SpreadsheetFile.h"

#include "Error.h"
#include "RegularFile.h"
#include "TextTable.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr std::int8_t EnglishGB = 2;
constexpr std::int8_t EnglishUS = 7;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

/// "23,5" or "-0,5": a number with a decimal comma, the only place a log file has commas.
bool isDecimalCommaNumber(QByteArrayView field)
{
    // A sign is dropped first, so "-0,5" is checked as "0,5"; the comma needs digits on both
    // sides, which rejects ",5", "5," and "1,2,3".
    if (field.startsWith('-') || field.startsWith('+'))
        field = field.sliced(1);
    const qsizetype comma = field.indexOf(',');
    return comma > 0 && comma < field.size() - 1 && std::all_of(field.begin(), field.begin() + comma, isDigit) &&
           std::all_of(field.begin() + comma + 1, field.end(), isDigit);
}

void appendCommaField(QByteArray& copy, QByteArrayView field)
{
    if (isDecimalCommaNumber(field)) {
        // Only the decimal comma changes: "23,5" becomes "23.5".
        for (char c : field)
            copy += c == ',' ? '.' : c;
    } else if (field.contains(',') || field.contains('"')) {
        // Anything else with a comma would fall apart into two columns.
        copy += '"';
        // Quotes inside are doubled, as CSV requires: a"b becomes "a""b".
        for (char c : field) {
            if (c == '"')
                copy += '"';
            copy += c;
        }
        copy += '"';
    } else {
        copy += field;
    }
}

void appendCommaLine(QByteArray& copy, QByteArrayView line)
{
    // Every semicolon becomes a comma between fields, and each line ends with CRLF whatever break
    // the log used.
    for (qsizetype start = 0;;) {
        const qsizetype end = line.indexOf(';', start);
        appendCommaField(copy, line.sliced(start, (end < 0 ? line.size() : end) - start));
        if (end < 0)
            break;
        copy += ',';
        start = end + 1;
    }
    copy += "\r\n";
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

/// The first record's timestamp starts with a four-digit year ("2024-06-15 00:00").
bool isYearFirst(QByteArrayView log)
{
    const auto* headerEnd = std::find_if(log.begin(), log.end(), isLineBreak);
    const auto* record = std::find_if_not(headerEnd, log.end(), isLineBreak);
    // The length check keeps record[4] inside the log.
    return log.end() - record > 4 && std::all_of(record, record + 4, isDigit) && record[4] == '-';
}

} // namespace

bool WantsCommaCopy(std::int8_t language)
{
    return language == EnglishGB || language == EnglishUS;
}

QByteArray CommaCopy(QByteArrayView log)
{
    QByteArray copy;
    copy.reserve(log.size() + log.size() / 8 + 2);
    qsizetype start = 0;
    while (start < log.size()) {
        const qsizetype end = std::find_if(log.begin() + start, log.end(), isLineBreak) - log.begin();
        appendCommaLine(copy, log.sliced(start, end - start));
        if (end == log.size())
            return copy;
        // CR, LF and CRLF each end one line.
        start = end + (log[end] == '\r' && end + 1 < log.size() && log[end + 1] == '\n' ? 2 : 1);
    }
    // Reached only when the log ends with a line break: "a;b\n" gives "a,b\r\n\r\n". An empty log
    // gives an empty copy.
    if (!log.isEmpty())
        appendCommaLine(copy, {}); // the empty line after the final line break
    return copy;
}

QString CommaCopyName(const QString& logPath)
{
    // The last eight characters of the name without its final suffix, then "c.csv".
    return QFileInfo(logPath).completeBaseName().right(8) + QStringLiteral("c.csv");
}

QString WriteSpreadsheetCopy(const QString& logPath, QByteArrayView log, std::int8_t language, const QString& folder)
{
    const bool commaCopy = WantsCommaCopy(language);
    // The path is worked out before the checks so every error names it.
    const QString path = QDir(folder).filePath(commaCopy ? CommaCopyName(logPath) : QFileInfo(logPath).fileName());
    const QByteArray content = commaCopy ? CommaCopy(log) : log.toByteArray();
    // A relative folder would put the copy beside the log file, perhaps in its place.
    if (!QDir::isAbsolutePath(folder) || !QDir().mkpath(folder))
        throw TError(TxtMsgOpenFileError, QDir::toNativeSeparators(path));
    // Only a complete copy replaces the earlier one.
    const TWriting writing = WriteWholeFile(path, content);
    if (writing == TWriting::NotCreated)
        throw TError(TxtMsgOpenFileError, QDir::toNativeSeparators(path));
    if (writing == TWriting::Incomplete)
        throw TError(TxtMsgWriteFailed, QDir::toNativeSeparators(path));
    return path;
}

QString LibreOfficeImportOption(QByteArrayView log, std::int8_t language)
{
    // Calc's codes: 59 ';', 44 ',', 34 '"'; character sets 76 UTF-8, 1 Windows-1252; column format 4 DD/MM/YY,
    // 5 YY/MM/DD; languages 1031 German, 2057 English (GB), 1033 English (US).
    const bool commaCopy = WantsCommaCopy(language);
    const int languageId = !commaCopy ? 1031 : language == EnglishUS ? 1033 : 2057;
    return QStringLiteral("--infilter=CSV:%1,34,%2,1,1/%3,%4")
        .arg(commaCopy ? 44 : 59)
        .arg(isUtf8(log) ? 76 : 1)
        .arg(isYearFirst(log) ? 5 : 4)
        .arg(languageId);
}

bool IsLibreOffice(const QString& program)
{
    const QString name = QFileInfo(program).fileName().toLower();
    // Matched on the file name alone, ignoring case.
    return name.contains(u"libreoffice") || name.startsWith(u"soffice") || name == u"localc";
}

QStringList SpreadsheetArguments(const QString& program, const QString& importOption, const QString& file)
{
    if (IsLibreOffice(program))
        return {QStringLiteral("--calc"), importOption, file};
    return {file};
}

QStringList SpreadsheetProgramsToTry(const QStringList& found, const QString& chosenBefore)
{
    // The earlier choice is tried after the found programs and is not removed if it is among them.
    return chosenBefore.isEmpty() ? found : found + QStringList{chosenBefore};
}
