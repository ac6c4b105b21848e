// The settings store: the two settings records and the spreadsheet program's path, kept in an INI file.
#pragma once

#include "Settings.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class TIniFile;

/// Holds the settings and writes each group to "Quellix.ini" in the settings folder "Varno" when it is set.
/// Hands out copies only. A failed save raises TError with TxtMsgIniAccessFailed.
class TIniSettings
{
public:
    /// Creates the store in the user's settings folder, with the home folder as default LastUsedDir: the program's
    /// folder, where a Windows program keeps its logs, is a system folder here.
    static std::unique_ptr<TIniSettings> CreateForUser();

    /// Uses "Varno/Quellix.ini" below baseFolder, creating the folders as needed, and reads the file; a missing
    /// file gives the defaults. startFolder, with a trailing '/', is the default LastUsedDir.
    /// When the folder cannot be created or the file cannot be read or written, the store works all the same, with
    /// what it could read or else the defaults, but keeps them in memory only: IsIniAccessible is false from the start.
    TIniSettings(const QString& baseFolder, const QString& startFolder);

    /// The INI file of the user's settings, which need not exist; empty when no settings folder is known.
    static QString UserIniPath();
    /// The per-window settings of an INI file of this format, the defaults standing in for what it lacks; none
    /// when the file cannot be read or holds no section Child (binary data, a text, a log file). Creates nothing.
    static std::optional<ChildSettings> ReadChildSettings(const QString& iniPath);

    /// How many days and ranges the recent files list keeps.
    static constexpr int MaxRecentFiles = 8;

    MainSettings GetMainSettings() const { return MainValues; }
    ChildSettings GetChildSettings() const { return ChildValues; }
    QString GetExcelPath() const { return ExcelPath; }

    /// False for the rest of the run once the file could not be reached, at the start or by a save; the set
    /// operations then keep the values in memory only, without a message.
    bool IsIniAccessible() const { return IniAccessible; }

    /// Each takes the values as given, then saves its keys. Other copies of the program may use the same file at
    /// the same time: a save reads the file as it is now, under a lock, and writes only the keys whose values this
    /// store changed since it read or wrote them last (and those the file lacks); every other line keeps its bytes.
    /// The file is replaced as a whole, so a failed save leaves it as it was; the values it did not write are
    /// written with the next save of their group.
    void SetMainSettings(const MainSettings& values);
    void SetChildSettings(const ChildSettings& values);
    void SetExcelPath(const QString& path);

    /// What the opening of files changes, in one save: the folder they were chosen in and, when they opened, the day
    /// or range (as AddRecentFile).
    void RememberOpened(const QString& lastUsedDir, const std::optional<TRecentFile>& opened);

    /// The days and ranges opened lately, newest first.
    QList<TRecentFile> GetRecentFiles() const { return RecentFiles; }
    /// Puts the day or range first, once, keeps MaxRecentFiles, and writes the list in a section of its own. The
    /// list saved is the file's, so that the days other copies of the program opened stay in it.
    void AddRecentFile(const TRecentFile& opened);
    /// The main window's size, position and state as Qt saves them; empty until first saved.
    QByteArray GetWindowGeometry() const { return WindowGeometry; }
    void SetWindowGeometry(const QByteArray& geometry);

private:
    /// The values as this store last read them from the file or wrote them to it.
    struct TSavedValues
    {
        MainSettings Main;
        ChildSettings Child;
        QString ExcelPath;
        QByteArray WindowGeometry;
    };

    void writeMainKeys(TIniFile& ini) const;
    /// Puts the day or range first in the list as the file holds it now.
    void writeRecentFiles(TIniFile& ini, const TRecentFile& opened);
    void LocateIniFile(const QString& baseFolder);
    void LoadFromIni();
    /// Writes the keys under the lock into the file as it is now; false when saving is off.
    template <typename TWrite> bool saveToIni(TWrite writeKeys);
    [[noreturn]] static void raiseAccessFailed();

    QString IniPath;
    QString ExcelPath;
    bool IniAccessible = true;
    MainSettings MainValues;
    ChildSettings ChildValues;
    QList<TRecentFile> RecentFiles;
    QByteArray WindowGeometry;
    TSavedValues Saved;
};
