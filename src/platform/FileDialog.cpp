/*
 * Builds a file dialog for opening or saving from plain widgets: a combo with the current folder,
 * its ancestors and the home folder, back, up and new-folder buttons, a sorted listing filtered by
 * the chosen file type, and fields for the name and the file type. The current folder lives in
 * `folder` and the back history in `visited`; every change of folder goes through enterFolder,
 * which calls listFolder to rebuild the list and the combo. Callers construct the dialog, call
 * ShowFolder and then optionally ProposeName, run exec, and read ChosenPath. accept checks the
 * typed name and, on success, sets chosenPath and the file-wide lastChosenFolder.
 */
#include "FileDialog.h"

#include "CommonDialogs.h"
#include "SettingsFolder.h"
#include "SystemPath.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// NameRole keeps the entry's raw name, because the text shown has gone through DisplayPath;
// FolderRole marks folders.
constexpr int NameRole = Qt::UserRole;
constexpr int FolderRole = Qt::UserRole + 1;

// Where the next dialog without a folder of its own starts, as in Qt's dialog.
QString lastChosenFolder;

QString qtText(const char* source)
{
    return QCoreApplication::translate("QFileDialog", source);
}

// Examples: "/a/b" gives "/a"; "/a" (slash at 0) and a name with no slash both give "/".
QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString homeFolder()
{
    return QDir::cleanPath(UserHomeFolder());
}

// The patterns of a Qt name filter, "Pictures (*.bmp *.png)", as expressions; any name matches a filter without any.
QList<QRegularExpression> patternsOf(const QString& nameFilter)
{
    // Example: "Pictures (*.bmp *.png)" gives two anchored, case-insensitive wildcard expressions;
    // the "*" entry used when there are no filters has no parentheses, so it becomes "*" and
    // matches every name.
    static const QRegularExpression inParentheses(QStringLiteral("\\(([^()]*)\\)$"));
    const QRegularExpressionMatch match = inParentheses.match(nameFilter);
    const QStringList patterns =
        match.hasMatch() ? match.captured(1).split(u' ', Qt::SkipEmptyParts) : QStringList{QStringLiteral("*")};
    QList<QRegularExpression> expressions;
    for (const QString& pattern : patterns)
        expressions.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                              QRegularExpression::CaseInsensitiveOption));
    return expressions;
}

QToolButton* toolButton(QStyle::StandardPixmap icon, const QString& tip, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon, nullptr, parent));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setObjectName(name);
    button->setAutoRaise(true);
    return button;
}

bool isFolder(const QTreeWidgetItem* item)
{
    // A null item counts as no folder, so callers may pass currentItem() without checking it.
    return item && item->data(0, FolderRole).toBool();
}

} // namespace

TFileDialog::TFileDialog(TPurpose purpose, const QStringList& nameFilters, const QString& defaultSuffix, QWidget* owner)
    : QDialog(owner), purpose(purpose), defaultSuffix(defaultSuffix)
{
    const bool open = purpose == TPurpose::Open;
    setWindowTitle(open ? qtText("Open") : qtText("Save As"));

    lookIn = new QComboBox(this);
    lookIn->setObjectName(QStringLiteral("lookInCombo"));
    lookIn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lookIn->setMinimumContentsLength(30);
    // The combo stores each folder's path as item data; picking one is remembered, so Back can
    // return.
    connect(lookIn, &QComboBox::activated, this,
            [this](int index) { enterFolder(lookIn->itemData(index).toString(), true); });
    backButton = toolButton(QStyle::SP_ArrowBack, qtText("Back"), QStringLiteral("backButton"), this);
    connect(backButton, &QToolButton::clicked, this, &TFileDialog::goBack);
    upButton =
        toolButton(QStyle::SP_FileDialogToParent, qtText("Parent Directory"), QStringLiteral("toParentButton"), this);
    connect(upButton, &QToolButton::clicked, this, [this] { enterFolder(parentOf(folder), true); });
    newFolderButton = toolButton(QStyle::SP_FileDialogNewFolder, qtText("Create New Folder"),
                                 QStringLiteral("newFolderButton"), this);
    // Only a save dialog creates folders.
    newFolderButton->setVisible(!open);
    connect(newFolderButton, &QToolButton::clicked, this, &TFileDialog::makeFolder);

    entries = new QTreeWidget(this);
    entries->setObjectName(QStringLiteral("treeView"));
    entries->setHeaderLabels({QCoreApplication::translate("QFileSystemModel", "Name"),
                              QCoreApplication::translate("QFileSystemModel", "Size"),
                              QCoreApplication::translate("QFileSystemModel", "Date Modified")});
    entries->setRootIsDecorated(false);
    entries->setUniformRowHeights(true);
    entries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    entries->header()->setStretchLastSection(false);
    entries->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    entries->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    entries->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    const QFontMetrics metrics = fontMetrics();
    // Room for about 100 average characters across and 20 lines down.
    entries->setMinimumSize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 20);
    connect(entries, &QTreeWidget::currentItemChanged, this, &TFileDialog::showChosenEntry);
    connect(entries, &QTreeWidget::itemDoubleClicked, this, &TFileDialog::enterOrChoose);
    // Every edit that is committed arrives here, which is why code that changes items blocks this
    // signal.
    connect(entries, &QTreeWidget::itemChanged, this, &TFileDialog::renameFolder);

    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    fileTypes = new QComboBox(this);
    fileTypes->setObjectName(QStringLiteral("fileTypeCombo"));
    // With no filters a single "*" entry stands in, which patternsOf reads as every name.
    fileTypes->addItems(nameFilters.isEmpty() ? QStringList{QStringLiteral("*")} : nameFilters);
    connect(fileTypes, &QComboBox::currentIndexChanged, this, &TFileDialog::listFolder);

    auto* buttons = new QDialogButtonBox(
        (open ? QDialogButtonBox::Open : QDialogButtonBox::Save) | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFileDialog::reject);

    auto* places = new QHBoxLayout;
    places->addWidget(lookIn, 1);
    places->addWidget(backButton);
    places->addWidget(upButton);
    places->addWidget(newFolderButton);
    auto* layout = new QGridLayout(this);
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* shown = new QLabel(qtText(text), this);
        shown->setBuddy(buddy);
        return shown;
    };
    layout->addWidget(label("Look in:", lookIn), 0, 0);
    layout->addLayout(places, 0, 1, 1, 2);
    layout->addWidget(entries, 1, 0, 1, 3);
    layout->addWidget(label("File &name:", nameEdit), 2, 0);
    layout->addWidget(nameEdit, 2, 1);
    layout->addWidget(label("Files of type:", fileTypes), 3, 0);
    layout->addWidget(fileTypes, 3, 1);
    layout->addWidget(buttons, 2, 2, 2, 1);
    nameEdit->setFocus();
}

void TFileDialog::ShowFolder(const QString& shown)
{
    // The start folder is the one given, then the last folder chosen, then the working folder; a
    // relative path is taken from the working folder, and this first folder goes into no history.
    QString start = shown.isEmpty() ? lastChosenFolder : shown;
    if (start.isEmpty())
        start = WorkingFolder();
    enterFolder(QDir::isAbsolutePath(start) ? start : ChildPath(WorkingFolder(), start), false);
}

void TFileDialog::ProposeName(const QString& nameOrPath)
{
    QString name = nameOrPath;
    // Example: "/home/u/a.csv" shows "/home/u" and proposes "a.csv"; with "/a.csv" the slash is at
    // 0, so max gives "/".
    if (const qsizetype slash = nameOrPath.lastIndexOf(u'/'); slash >= 0) {
        ShowFolder(nameOrPath.left(std::max<qsizetype>(slash, 1)));
        name = nameOrPath.mid(slash + 1);
    }
    // Selected so that typing replaces the proposal.
    nameEdit->setText(DisplayPath(name));
    nameEdit->selectAll();
}

void TFileDialog::enterFolder(const QString& path, bool remember)
{
    // Climbs to the nearest folder that exists, ending at "/" at the latest: "/data/gone/x"
    // becomes "/data" when "gone" is missing. Entering the current folder again changes nothing
    // and adds no history.
    QString target = QDir::cleanPath(path);
    while (!IsFolder(target) && target != u'/')
        target = parentOf(target);
    if (target == folder)
        return;
    // The folder being left is pushed for Back; the first call has no folder to push.
    if (remember && !folder.isEmpty())
        visited.append(folder);
    folder = target;
    // While opening the name only follows the list: what it held is left behind.
    if (purpose == TPurpose::Open)
        nameEdit->clear();
    listFolder();
}

void TFileDialog::goBack()
{
    if (!visited.isEmpty())
        enterFolder(visited.takeLast(), false);
}

void TFileDialog::listFolder()
{
    // Patterns come from the type combo's text, so listFolder also runs when the type changes.
    const QList<QRegularExpression> patterns = patternsOf(fileTypes->currentText());
    const auto shown = [&](const TFolderEntry& entry) {
        // Names starting with a dot are hidden; folders are always shown, whatever the type.
        if (entry.Name.startsWith(u'.'))
            return false;
        return entry.IsFolder || std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression& pattern) {
                   return pattern.match(entry.Name).hasMatch();
               });
    };
    const QFileIconProvider icons;
    QList<QTreeWidgetItem*> items;
    for (const TFolderEntry& entry : FolderListing(folder)) {
        if (!shown(entry))
            continue;
        auto* item = new QTreeWidgetItem;
        item->setText(0, DisplayPath(entry.Name));
        item->setData(0, NameRole, entry.Name);
        item->setData(0, FolderRole, entry.IsFolder);
        item->setIcon(0, icons.icon(entry.IsFolder ? QFileIconProvider::Folder : QFileIconProvider::File));
        if (!entry.IsFolder) {
            // Only files get a size, in the locale's traditional units with one decimal.
            item->setText(1, locale().formattedDataSize(entry.Size, 1, QLocale::DataSizeTraditionalFormat));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setText(2, locale().toString(entry.Modified, QLocale::ShortFormat));
        items.append(item);
    }
    QCollator collator(locale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Folders come first, then names in numeric, case-insensitive order, so "day2" sorts before
    // "day10".
    std::sort(items.begin(), items.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        if (isFolder(a) != isFolder(b))
            return isFolder(a);
        return collator.compare(a->text(0), b->text(0)) < 0;
    });
    {
        // Blocked so that clearing and filling the list fires neither currentItemChanged, which
        // would overwrite the name field, nor itemChanged, which would reach renameFolder.
        const QSignalBlocker quiet(entries);
        entries->clear();
        entries->addTopLevelItems(items);
    }

    lookIn->clear();
    // Current folder first, then each parent up to "/": "/home/u/logs", "/home/u", "/home", "/".
    for (QString place = folder;; place = parentOf(place)) {
        lookIn->addItem(icons.icon(QFileIconProvider::Folder), DisplayPath(place), place);
        if (place == u'/')
            break;
    }
    // Home is added at the end unless it is already one of the ancestors.
    if (lookIn->findData(homeFolder()) < 0)
        lookIn->addItem(icons.icon(QFileIconProvider::Folder), DisplayPath(homeFolder()), homeFolder());
    // Index 0 is always the current folder.
    lookIn->setCurrentIndex(0);
    upButton->setEnabled(folder != u'/');
    newFolderButton->setEnabled(IsWritableFolder(folder));
    backButton->setEnabled(!visited.isEmpty());
}

void TFileDialog::showChosenEntry(QTreeWidgetItem* item)
{
    // A folder chosen while saving leaves the name typed alone; while opening, Open goes into it.
    if (item && (!isFolder(item) || purpose == TPurpose::Open))
        nameEdit->setText(item->text(0));
}

void TFileDialog::enterOrChoose(QTreeWidgetItem* item)
{
    if (isFolder(item)) {
        // Uses the raw name from NameRole, not the displayed text.
        enterFolder(ChildPath(folder, item->data(0, NameRole).toString()), true);
        return;
    }
    // A double-clicked file goes through accept, so it is checked like a typed name.
    nameEdit->setText(item->text(0));
    accept();
}

QString TFileDialog::typedPath() const
{
    QString typed = nameEdit->text();
    // Only "~" or "~/..." is expanded; "~x" stays as typed.
    if (typed == u'~' || typed.startsWith(QStringLiteral("~/")))
        typed = homeFolder() + typed.mid(1);
    // A relative name is taken from the current folder, then PathFromShown and cleanPath are
    // applied.
    return QDir::cleanPath(PathFromShown(QDir::isAbsolutePath(typed) ? typed : ChildPath(folder, typed)));
}

QString TFileDialog::suffixToAdd() const
{
    // The chosen type's single extension wins: "Pictures (*.PNG)" gives "png", and "All files (*)"
    // falls back to defaultSuffix.
    const QString typeSuffix = FileTypeExtension(fileTypes->currentText());
    return typeSuffix.isEmpty() ? defaultSuffix : typeSuffix;
}

void TFileDialog::accept()
{
    // Enter on a folder in the list goes into it, as a double click does.
    if (QTreeWidgetItem* current = entries->currentItem(); entries->hasFocus() && isFolder(current)) {
        enterOrChoose(current);
        return;
    }
    // An empty name keeps the dialog open without a message.
    if (nameEdit->text().isEmpty())
        return;
    QString path = typedPath();
    // A typed folder is entered and the name cleared, for both purposes.
    if (IsFolder(path)) {
        enterFolder(path, true);
        nameEdit->clear();
        return;
    }
    if (purpose == TPurpose::Open) {
        if (!PathExists(path)) {
            warn(qtText("%1\nFile not found.\nPlease verify the correct file name was given.").arg(DisplayPath(path)));
            return;
        }
    } else {
        // Adds the suffix only when the last component has no dot: "/d/report" becomes
        // "/d/report.csv", and "/d/report.v2" is left as it is.
        if (const QString suffix = suffixToAdd(); !suffix.isEmpty() && !path.mid(path.lastIndexOf(u'/')).contains(u'.'))
            path += u'.' + suffix;
        // Saving needs the parent folder to exist.
        if (!IsFolder(parentOf(path))) {
            warn(qtText("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                     .arg(DisplayPath(parentOf(path))));
            return;
        }
        // No is the default button, so Enter keeps the existing file.
        if (PathExists(path) &&
            QMessageBox::warning(this, windowTitle(),
                                 qtText("%1 already exists.\nDo you want to replace it?").arg(DisplayPath(path)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    // chosenPath is set only here, on a path that passed every check above.
    chosenPath = path;
    lastChosenFolder = parentOf(path);
    QDialog::accept();
}

void TFileDialog::makeFolder()
{
    const QString base = qtText("New Folder");
    QString name = base;
    // Tries "New Folder", then "New Folder 2", "New Folder 3" and so on, until a name is free.
    for (int number = 2; PathExists(ChildPath(folder, name)); ++number)
        name = base + u' ' + QString::number(number);
    // The button stands only in folders that can be written, so this fails only in a race.
    if (!MakeFolder(ChildPath(folder, name))) {
        QApplication::beep();
        return;
    }
    listFolder();
    // The relisted row is found by its raw name and made editable; committing the editor reaches
    // renameFolder.
    for (int i = 0; i < entries->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = entries->topLevelItem(i);
        if (item->data(0, NameRole).toString() != name)
            continue;
        {
            const QSignalBlocker quiet(entries);
            // Blocked because changing the flags emits itemChanged.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        entries->setCurrentItem(item);
        entries->editItem(item, 0);
        return;
    }
}

void TFileDialog::renameFolder(QTreeWidgetItem* item)
{
    const QString name = item->data(0, NameRole).toString();
    const QString wanted = item->text(0);
    // Text left unchanged means no rename.
    if (wanted == DisplayPath(name))
        return;
    // Blocked so that the setData and setText below do not re-enter this method.
    const QSignalBlocker quiet(entries);
    // An empty name or one containing '/' is refused without trying; if the rename is refused or
    // fails, the old name comes back and a beep sounds.
    if (!wanted.isEmpty() && !wanted.contains(u'/') &&
        RenameWithoutReplacing(ChildPath(folder, name), ChildPath(folder, wanted))) {
        item->setData(0, NameRole, wanted);
        return;
    }
    item->setText(0, DisplayPath(name));
    QApplication::beep();
}

void TFileDialog::warn(const QString& message)
{
    // Titled like the dialog, so the message reads as coming from Open or Save As.
    QMessageBox::warning(this, windowTitle(), message);
}
