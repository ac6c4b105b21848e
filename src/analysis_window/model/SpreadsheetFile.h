// What a spreadsheet program is handed for a day: a copy of the log file, for English users with commas between the
// fields; and the options that let LibreOffice Calc read either at once, without asking.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>

/// English (GB) and English (US), the language codes of the settings whose users get the comma copy.
bool WantsCommaCopy(std::int8_t language);

/// The comma copy of a log file's bytes: ',' between the fields instead of ';', decimal commas turned into points,
/// a field that still holds a ',' or '"' quoted. Every line is copied whole and ended by CR LF; a final line break
/// gives an empty last line. All other bytes stay as they are, so the file's encoding is kept.
QByteArray CommaCopy(QByteArrayView log);

/// The copy's file name: the last eight characters of the log file's name without its extension, then "c.csv"
/// (20240615.csv gives 20240615c.csv).
QString CommaCopyName(const QString& logPath);

/// Writes the copy of the log file's bytes that the spreadsheet program gets into `folder` (absolute, created when
/// missing) and gives back its path: for English users the comma copy under CommaCopyName, for the others the bytes
/// as they are under the log file's name. A copy in every language, so that what the program saves never reaches the
/// log file. The copy is replaced in one step, so a failure leaves an earlier copy as it was. Raises TError with the
/// copy's path: TxtMsgOpenFileError when it cannot be created, TxtMsgWriteFailed when it cannot be written whole.
QString WriteSpreadsheetCopy(const QString& logPath, QByteArrayView log, std::int8_t language, const QString& folder);

/// LibreOffice's option for reading the file handed over without its import dialog ("--infilter=CSV:..."): the
/// field separator (';' in the log file's bytes, ',' in the comma copy), '"' as quote, the bytes' character set (UTF-8
/// or Windows-1252), from the first line on, the timestamp column as date-times in the file's order (day or year
/// first), and numbers as the language writes them (German for the log file's decimal commas).
QString LibreOfficeImportOption(QByteArrayView log, std::int8_t language);

/// The programs to hand the copy to, in turn, before the user is asked for one: the spreadsheet programs found, then
/// the one the user chose before.
QStringList SpreadsheetProgramsToTry(const QStringList& found, const QString& chosenBefore);
/// Whether the program takes LibreOffice's options, by its file name.
bool IsLibreOffice(const QString& program);

/// The arguments that open the file in the program: LibreOffice gets Calc and the import option before it,
/// any other program the file alone.
QStringList SpreadsheetArguments(const QString& program, const QString& importOption, const QString& file);
