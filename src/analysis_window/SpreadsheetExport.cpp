// The analysis window's spreadsheet command: a copy of the day's log file handed to a spreadsheet program.
#include "ChildForm.h"

#include "Error.h"
#include "IniSettings.h"
#include "LogFile.h"
#include "Platform.h"
#include "SpreadsheetFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QByteArray readShownDay(const QString& path)
{
    try {
        return ReadLogFile(path);
    } catch (const TError& error) {
        // A range may hold days of one name in several folders: the whole path tells which file it is.
        throw TError(error.Entry().value_or(TxtMsgOpenFileError), QDir::toNativeSeparators(path));
    }
}

} // namespace

void TChildform::ActionOpenExcelExecute()
{
    if (!HasAnalysis())
        return;
    const std::int8_t language = IniSettings ? IniSettings->GetMainSettings().Language : 0;
    const QString logPath = QFileInfo(ViewModel.ShownDayFile()).absoluteFilePath();
    const QByteArray log = readShownDay(logPath);
    // The program never gets the log file itself: saved from a spreadsheet, it would no longer load. The copy's path
    // is absolute and so never starts with '-', which a program would take for an option.
    const QString file =
        WriteSpreadsheetCopy(logPath, log, language, QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    const QString importOption = LibreOfficeImportOption(log, language);
    const auto start = [&](const QString& program) {
        return Platform.Programs.StartProgram(program, SpreadsheetArguments(program, importOption, file));
    };

    const QString stored = IniSettings ? IniSettings->GetExcelPath() : QString();
    for (const QString& program : SpreadsheetProgramsToTry(Platform.Programs.FindSpreadsheetPrograms(), stored)) {
        if (start(program))
            return;
    }

    Platform.Boxes.ShowMessage(this, Language.Text(TxtInformation) + u':', Language.Text(TxtMsgExcelNotFound),
                               TMessageIcon::Information);
    QString chosen;
    const QString initialFolder = stored.isEmpty() ? QStringLiteral("/usr/bin") : QFileInfo(stored).absolutePath();
    if (!Platform.Dialogs.ShowFileDialog(chosen, this, FileFilter({TFileKind::Any}, Language), initialFolder, QString(),
                                         true, Language.Locale()))
        return;
    if (start(chosen)) {
        if (IniSettings)
            IniSettings->SetExcelPath(chosen);
        return;
    }
    if (Platform.Programs.StartProgram(DesktopOpener, {file}))
        return;
    Platform.Boxes.ShowMessage(this, Language.Text(TxtError) + u':',
                               Language.Text(TxtMsgExcelStartFailed) + QStringLiteral("\n\n") +
                                   QDir::toNativeSeparators(file),
                               TMessageIcon::Error);
}
