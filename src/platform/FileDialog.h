// A file dialog that keeps names as the system has them. Qt's own decodes a name that is not UTF-8 into one that names
// nothing, so a folder named in Latin-1 could be neither entered nor chosen there. Its words are Qt's own, and come in
// the language of Qt's installed translations.
#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFileDialog : public QDialog
{
public:
    enum class TPurpose
    {
        Open,
        Save
    };

    /// `nameFilters` as Qt writes them ("Pictures (*.bmp *.png)"); the first is chosen. A name saved without an
    /// extension gets that of the file type chosen, or else `defaultSuffix`.
    TFileDialog(TPurpose purpose, const QStringList& nameFilters, const QString& defaultSuffix, QWidget* owner);

    /// Shows the folder, or the nearest of its parents that exists; with none given, the folder of the last choice.
    void ShowFolder(const QString& folder);
    /// Proposes a name, or a path whose folder is then shown.
    void ProposeName(const QString& nameOrPath);
    /// The path chosen, once accepted.
    const QString& ChosenPath() const { return chosenPath; }

    void accept() override;

private:
    void enterFolder(const QString& folder, bool remember);
    void listFolder();
    void goBack();
    void makeFolder();
    void renameFolder(QTreeWidgetItem* item);
    void showChosenEntry(QTreeWidgetItem* item);
    void enterOrChoose(QTreeWidgetItem* item);
    /// The path that the typed text names: a name typed as it is shown stands for its entry, whatever its bytes.
    QString typedPath() const;
    QString suffixToAdd() const;
    void warn(const QString& message);

    const TPurpose purpose;
    const QString defaultSuffix;
    QString folder;
    QStringList visited; ///< for Back, the latest last
    QString chosenPath;

    QComboBox* lookIn;
    QToolButton* backButton;
    QToolButton* upButton;
    QToolButton* newFolderButton;
    QTreeWidget* entries;
    QLineEdit* nameEdit;
    QComboBox* fileTypes;
};
