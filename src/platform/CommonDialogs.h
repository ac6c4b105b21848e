// The common file and colour dialogs behind one interface, so that tests can answer them.
#pragma once

#include "Settings.h"
#include "TextTable.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QScrollArea>
#include <QString>

#include <cstdint>
#include <initializer_list>

class QScreen;
class QWidget;

class TCommonDialogs
{
public:
    virtual ~TCommonDialogs() = default;

    /// Asks for a file. `path` proposes a name on entry and receives the chosen full path; unchanged on cancel.
    /// `filter` is "description|pattern|" pairs, the last '|' optional; the first pair is selected. Sizes and dates
    /// are written as `locale` writes them.
    virtual bool ShowFileDialog(QString& path, QWidget* owner, const QString& filter, const QString& initialFolder,
                                const QString& defaultExtension, bool open, const QLocale& locale) = 0;

    /// Asks for a colour (0x00BBGGRR); the settings' fifteen channel colours fill the custom colour boxes.
    virtual void ShowColorDialog(std::int32_t& colour, QWidget* owner, const ChildSettings& settings) = 0;

    /// Asks for one of `days` (in date order) on a calendar that offers no other; `date` proposes one on entry and
    /// receives the choice; months and weekdays are named as `locale` names them. False when cancelled.
    virtual bool ShowDateDialog(QDate& date, QWidget* owner, const QString& title, const QList<QDate>& days,
                                const QLocale& locale) = 0;
};

/// The dialogs of Qt and ours, the same on every desktop and centred on the screen.
class TQtCommonDialogs : public TCommonDialogs
{
public:
    bool ShowFileDialog(QString& path, QWidget* owner, const QString& filter, const QString& initialFolder,
                        const QString& defaultExtension, bool open, const QLocale& locale) override;
    void ShowColorDialog(std::int32_t& colour, QWidget* owner, const ChildSettings& settings) override;
    bool ShowDateDialog(QDate& date, QWidget* owner, const QString& title, const QList<QDate>& days,
                        const QLocale& locale) override;
};

/// A scroll area that asks for the room its whole content needs, so that a dialog built on it scrolls only where the
/// screen is too small for the dialog.
class TContentSizedScrollArea : public QScrollArea
{
public:
    explicit TContentSizedScrollArea(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

/// The most a dialog may take of the screen: a tenth is left for a window manager's frame.
QSize RoomForDialog(const QScreen& screen);

/// Gives the dialog its natural size, or less on a screen too small for it, and places it in the middle of the
/// desktop, whatever its owner; call it before showing the dialog.
void CenterDialogOnScreen(QWidget& dialog);

/// The screen's logical pixels per inch, vertically.
int GetScreenPixelsPerInch();

/// The kinds of file that the program's file dialogs offer.
enum class TFileKind
{
    LogFile,
    Bmp,
    Png,
    Pdf,
    Svg,
    Any
};
/// The extension of a kind of file, "csv"; empty for any file.
QString ExtensionOf(TFileKind kind);
/// What ShowFileDialog takes for the kinds, each named in the user's language: "Log files (*.csv)|*.csv|All files
/// (*.*)|*".
QString FileFilter(std::initializer_list<TFileKind> kinds, const TLanguage& language);

/// Qt name filters from "description|pattern|" pairs: "Log files (*.csv)|*.csv|" gives "Log files (*.csv)".
QStringList FileDialogNameFilters(const QString& filter);
/// The extension of a name filter of one file type: "Pictures (*.PNG)" gives "png"; several patterns or all files
/// give none.
QString FileTypeExtension(const QString& nameFilter);
