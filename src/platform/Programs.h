// Finding and starting outside programs behind one interface, so that tests can see what is started.
#pragma once

#include <QString>
#include <QStringList>

/// The desktop's opener: starts whatever program the user has chosen for a file's type (a browser for the guide, a
/// spreadsheet for CSV files when no spreadsheet program of ours starts).
inline const QString DesktopOpener = QStringLiteral("xdg-open");

class TPrograms
{
public:
    virtual ~TPrograms() = default;

    /// The spreadsheet programs installed, as full paths in the order to try them: LibreOffice on PATH
    /// ("libreoffice", "soffice", "localc"), Gnumeric on PATH, then LibreOffice where PATH does not reach (its
    /// own builds under /opt, newest first, and the Flatpak and Snap exports).
    virtual QStringList FindSpreadsheetPrograms() = 0;

    /// Starts the program with the arguments, each handed over as it stands (no shell sees them), and returns
    /// without waiting for it to end; a name without a folder is looked up on PATH. True once the program runs.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
};

/// The programs of this desktop. The install places off PATH are looked for below `root` and `home`, which
/// are "/" and the user's home folder outside tests.
class TDesktopPrograms : public TPrograms
{
public:
    TDesktopPrograms(QString root, QString home);

    QStringList FindSpreadsheetPrograms() override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;

private:
    QString Root;
    QString Home;
};
