// The six-language text table: every user-visible word of the program comes from here.
#pragma once

#include <QLocale>
#include <QString>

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
    TxtMsgReadingStopped,
    TxtMoreReadNotices,
    TxtMsgUnexpectedError,
    // The about box's licence line.
    TxtLicence,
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

/// The entry's text in the current language row.
QString GetText(TTextEntry entry);

/// The entry's text in the given row, whatever the current language.
QString GetTextOfRow(TTextRow row, TTextEntry entry);

/// Makes the given row current; every text produced afterwards comes from it.
void SetCurrentTextRow(TTextRow row);

TTextRow CurrentTextRow();

/// The language of a row, for what Qt words and formats in it (Portuguese as spoken in Portugal).
QLocale TextRowLocale(TTextRow row);
