// The six-language text table: every user-visible word of the program comes from here.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

/// Entries of the text table, addressed by index 0 to 109.
enum TTextEntry : int
{
    TxtFile,                  // 0
    TxtOpen,                  // 1
    TxtMultiDayAnalysis,      // 2
    TxtClose,                 // 3
    TxtSave,                  // 4
    TxtPrint,                 // 5
    TxtExit,                  // 6
    TxtSettings,              // 7
    TxtNewWindows,            // 8
    TxtCurrentWindow,         // 9
    TxtLanguageSelection,     // 10
    TxtWindow,                // 11
    TxtCascade,               // 12
    TxtTileHorizontal,        // 13
    TxtMinimizeAll,           // 14
    TxtInfo,                  // 15
    TxtNew,                   // 16
    TxtAnalysisFrom,          // 17
    TxtAnalysisFromRange,     // 18
    TxtTo,                    // 19
    TxtFilesFoundOpen,        // 20
    TxtFilesFoundClose,       // 21
    TxtDisplayedTimeWindow,   // 22
    TxtScrollBar,             // 23
    TxtOpenInExcel,           // 24
    TxtSpan1Hour,             // 25
    TxtSpan3Hours,            // 26
    TxtSpan8Hours,            // 27
    TxtSpan1Day,              // 28
    TxtSpan1Month,            // 29
    TxtGraphicOptions,        // 30
    TxtLineWidth,             // 31
    TxtScaleYAxis,            // 32
    TxtDynamic,               // 33
    TxtFixed,                 // 34
    TxtMin,                   // 35
    TxtMax,                   // 36
    TxtDisplayOutputsAs,      // 37
    TxtDisplayAs,             // 38
    TxtBars,                  // 39
    TxtLines,                 // 40
    TxtDiagramHeading,        // 41
    TxtOutputHeading,         // 42
    TxtDefault,               // 43
    TxtCancel,                // 44
    TxtOk,                    // 45
    TxtSelectableValues,      // 46
    TxtInputs,                // 47
    TxtOtherValues,           // 48
    TxtOutputs,               // 49
    TxtQuestion,              // 50
    TxtError,                 // 51
    TxtWarning,               // 52
    TxtInformation,           // 53
    TxtDate,                  // 54
    TxtCompany,               // 55
    TxtSensorT1,              // 56
    TxtSensorT2,              // 57
    TxtSensorT3,              // 58
    TxtSensorT4,              // 59
    TxtSensorT5,              // 60
    TxtSensorT6,              // 61
    TxtSensorTD,              // 62
    TxtFlow,                  // 63
    TxtPower,                 // 64
    TxtVolume,                // 65
    TxtEnergy,                // 66
    TxtOutputR1,              // 67
    TxtOutputR2,              // 68
    TxtOutputR3,              // 69
    TxtOutputRError,          // 70
    TxtVersion,               // 71
    TxtLogFiles,              // 72
    TxtImageFiles,            // 73
    TxtAllFiles,              // 74
    TxtFromDate,              // 75
    TxtToDate,                // 76
    TxtBrowse,                // 77
    TxtAnalyse,               // 78
    TxtPressEscToCancel,      // 79
    TxtAbortedByUser,         // 80
    TxtMsgSaveForFuture,      // 81
    TxtMsgApplyToOpen,        // 82
    TxtMsgOpenLogFirst,       // 83
    TxtMsgOpenFileError,      // 84
    TxtMsgNoMeasuredValues,   // 85
    TxtMsgInvalidLogFile,     // 86
    TxtMsgNoFilesFound,       // 87
    TxtMsgNoDateInFileNames,  // 88
    TxtMsgCsvOnly,            // 89
    TxtMsgStartFileNoDate,    // 90
    TxtMsgEndFileNoDate,      // 91
    TxtMsgEndBeforeStart,     // 92
    TxtMsgOnlyOneDay,         // 93
    TxtMsgDataIncomplete,     // 94
    TxtMsgIniAccessFailed,    // 95
    TxtMsgMaxAnalyses,        // 96
    TxtMsgNoMoreWindows,      // 97
    TxtMsgDataStructureError, // 98
    TxtMsgExcelNotFound,      // 99
    TxtMsgExcelStartFailed,   // 100
    TxtMsgPrintFailed,        // 101
    TxtMsgNoData,             // 102
    TxtMsgEnterIdentifier,    // 103
    TxtMsgYAxisNumbersOnly,   // 104
    TxtMsgInvalidLineWidth,   // 105
    TxtDisclaimer,            // 106
    TxtDisclaimerMore,        // 107
    TxtByOrderOf,             // 108
    TxtCountry,               // 109
    // Entries of this program beyond the original table.
    TxtHintJumpBack,
    TxtHintJumpForward,
    TxtHintScrollBack,
    TxtHintScrollForward,
    TxtHintChart,
    // Saving, printing and copying the charts, and drawing them without a window.
    TxtEdit,
    TxtCopy,
    TxtPrintPreview,
    TxtMsgUnknownPictureType,
    TxtMsgFolderNotWritable,
    TxtMsgWriteFailed,
    TxtMsgUnknownChannel,
    TxtMsgSpanNeedsRange,
    TxtMsgTotalsNeedMonth,
    TxtMsgTimeOutsideData,
    TxtOutputOn,
    TxtOutputOff,
    TxtRecentFiles,
    // Files refused, or read only in part.
    TxtMsgFileTooLarge,
    TxtMsgFileOfOtherMonth,
    TxtMsgDayAlreadyLoaded,
    TxtMsgReadingStopped,
    TxtMoreReadNotices,
    TxtMsgUnexpectedError,
    TxtMsgRangeWithoutValues,
    // The about box's licence line.
    TxtLicence,
    // Pictures too large to make, and a settings file of the render tool that is none.
    TxtMsgPictureNotMade,
    TxtMsgNotSettingsFile,
    // The year span, the statistics of what is in view, and going to a date.
    TxtSpan1Year,
    TxtCompareYearBefore,
    TxtMsgYearSpanNeedsMonths,
    TxtStatistics,
    TxtChannel,
    TxtMinimum,
    TxtMinimumAt,
    TxtMaximum,
    TxtMaximumAt,
    TxtMean,
    TxtTimeOn,
    TxtStarts,
    TxtMonth,
    TxtYear,
    TxtDays,
    TxtGoToDate,
    // Following a log file live while its logger writes it.
    TxtFollowLive,
    TxtLiveLastRecord,
    TxtLiveFileGone,
    TxtMsgFollowTooLarge,
    TxtMsgFollowedDayMoved,
    TxtMsgNoLogInFolder,
    TxtMsgReportNotWritten,
    TxtMsgNoYearBefore,
    TxtMsgFollowNextDayMisdated,
    TxtLiveDayLastRecord,
    TxtLiveFileEmpty,
    TxtLiveFileReadAnew,
    TxtLiveEnded,
    TxtHelp,
    TxtMsgGuideMissing,
    TxtMsgGuideNotOpened,
    TextEntryCount
};

/// Language rows of the text table.
enum TTextRow : int
{
    RowGerman,
    RowEnglish,
    RowFrench,
    RowSpanish,
    RowItalian,
    RowPortuguese,
    TextRowCount
};

/// The entry's text in the given row.
QString GetTextOfRow(TTextRow row, TTextEntry entry);

/// What the program knows of a language of the text table.
struct TTextRowInfo
{
    /// The tools' name of the language, as in --lang de.
    QStringView Code;
    QLocale::Language Language;
    QLocale::Territory Territory;
    /// The catalogue of Qt's own words in this language; empty where Qt speaks it of its own.
    QStringView QtCatalogue;
};

/// Indexed by TTextRow.
inline constexpr std::array<TTextRowInfo, TextRowCount> TextRows = {{
    {u"de", QLocale::German, QLocale::Germany, u"qtbase_de"},
    {u"en", QLocale::English, QLocale::UnitedKingdom, u""},
    {u"fr", QLocale::French, QLocale::France, u"qtbase_fr"},
    {u"es", QLocale::Spanish, QLocale::Spain, u"qtbase_es"},
    {u"it", QLocale::Italian, QLocale::Italy, u"qtbase_it"},
    // Qt's catalogues have no European Portuguese; the Brazilian one reads right in Portugal too.
    {u"pt", QLocale::Portuguese, QLocale::Portugal, u"qtbase_pt_BR"},
}};

/// The row a tool's --lang names; none for a code of no row.
std::optional<TTextRow> TextRowOfCode(QStringView code);

/// A language the user can choose in the main window, in the order of its menu. English is offered as written in
/// Britain and in America: one text row, two codes in the settings.
struct TLanguageChoice
{
    /// The command's name: "ActionLanguage" and this.
    QStringView Name;
    /// The language's name in itself, the same in every language.
    QStringView Caption;
    /// The country of the flag icon.
    QStringView Flag;
    /// The value kept in the settings; 0 there means none chosen yet, which is German.
    std::int8_t SettingsCode;
    TTextRow Row;
    QLocale::Territory Territory;
};

inline constexpr std::array<TLanguageChoice, 7> LanguageChoices = {{
    {u"German", u"Deutsch", u"de", 1, RowGerman, QLocale::Germany},
    {u"English", u"English (GB)", u"gb", 2, RowEnglish, QLocale::UnitedKingdom},
    {u"French", u"Français", u"fr", 3, RowFrench, QLocale::France},
    {u"Spanish", u"Español", u"es", 4, RowSpanish, QLocale::Spain},
    {u"Italian", u"Italiano", u"it", 5, RowItalian, QLocale::Italy},
    {u"Portuguese", u"Português", u"pt", 6, RowPortuguese, QLocale::Portugal},
    {u"American", u"English (US)", u"us", 7, RowEnglish, QLocale::UnitedStates},
}};

/// The choice kept in the settings under this code; German for 0 and for any code of no choice.
const TLanguageChoice& LanguageChoiceOfCode(std::int8_t settingsCode);

/// The user's language: the row of the text table every window and message reads from. The application owns one
/// and hands it to its windows; each tool and test makes its own.
class TLanguage
{
public:
    explicit TLanguage(TTextRow row = RowGerman) : row(row) {}

    TTextRow Row() const { return row; }
    void SetRow(TTextRow row) { this->row = row; }
    /// The entry's text in this language.
    QString Text(TTextEntry entry) const { return GetTextOfRow(row, entry); }
    /// For what Qt words and formats in this language.
    QLocale Locale() const { return QLocale(TextRows[row].Language, TextRows[row].Territory); }

private:
    TTextRow row;
};
