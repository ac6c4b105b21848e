/*
 * Puts the common dialogs on Qt and adds the helpers they share. FileFilter builds
 * "description|pattern" pairs from the fileKinds table; ShowFileDialog turns them into Qt name
 * filters with FileDialogNameFilters, hands them to TFileDialog, and FileTypeExtension later reads
 * an extension back from the chosen filter. The colour dialog borrows the process-wide custom
 * colours and puts them back afterwards. The date dialog is a calendar that lets only the given
 * days be chosen. Every dialog is sized and centred by CenterDialogOnScreen just before exec.
 */
#include "CommonDialogs.h"

#include "ChannelSettings.h"
#include "Colours.h"
#include "FileDialog.h"

#include <QCalendarWidget>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

bool TQtCommonDialogs::ShowFileDialog(QString& path, QWidget* owner, const QString& filter,
                                      const QString& initialFolder, const QString& defaultExtension, bool open,
                                      const QLocale& locale)
{
    // "*.bmp" and "CSV" both name the extension to add to a typed name that has none.
    QString suffix = defaultExtension.toLower();
    // Examples: "*.bmp" becomes "*.bmp", then ".bmp", then "bmp"; "CSV" becomes "csv".
    suffix.remove(u'*');
    while (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    TFileDialog dialog(open ? TFileDialog::TPurpose::Open : TFileDialog::TPurpose::Save, FileDialogNameFilters(filter),
                       suffix, owner);
    dialog.setLocale(locale);
    dialog.ShowFolder(initialFolder);
    // ShowFolder runs first, so a proposed path that has a folder of its own overrides
    // initialFolder.
    if (!path.isEmpty())
        dialog.ProposeName(path);
    CenterDialogOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only on accept, so on cancel `path` keeps what it held on entry.
    path = dialog.ChosenPath();
    return true;
}

void TQtCommonDialogs::ShowColorDialog(std::int32_t& colour, QWidget* owner, const ChildSettings& settings)
{
    // The custom colours are the process's; put back what was there so the user's own do not linger.
    std::array<QColor, 16> saved;
    // Saved before anything is written, so the restore loop below can put back all sixteen boxes.
    for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i)
        saved[i] = QColorDialog::customColor(i);
    // Boxes are filled from index 0 in display order, and box 15 is then set to white.
    for (std::size_t i = 0; i < ChannelDisplayOrder.size(); ++i)
        QColorDialog::setCustomColor(int(i), ToQColor(ColourOf(settings, ChannelDisplayOrder[i])));
    QColorDialog::setCustomColor(15, Qt::white);

    // Cancel leaves `colour` as it was; the custom colours are restored either way.
    QColorDialog dialog(ToQColor(colour), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    CenterDialogOnScreen(dialog);
    if (dialog.exec() == QDialog::Accepted)
        colour = FromQColor(dialog.selectedColor());
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, saved[i]);
}

bool TQtCommonDialogs::ShowDateDialog(QDate& date, QWidget* owner, const QString& title, const QList<QDate>& days,
                                      const QLocale& locale)
{
    // With no days there is nothing to offer: false, with `date` untouched and no dialog shown.
    if (days.isEmpty())
        return false;
    // binary_search needs `days` sorted in ascending order.
    const auto loaded = [&days](QDate day) { return std::binary_search(days.begin(), days.end(), day); };
    QDialog dialog(owner);
    dialog.setWindowTitle(title);
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName(QStringLiteral("Calendar"));
    calendar->setLocale(locale);
    // The calendar cannot leave the first to last day, so days.front() and days.back() bound every
    // choice.
    calendar->setDateRange(days.front(), days.back());
    // A proposed date with no file falls back to the first day.
    calendar->setSelectedDate(loaded(date) ? date : days.front());
    // The days without a file stand back, and cannot be chosen.
    QTextCharFormat withoutFile;
    withoutFile.setForeground(QColor(Qt::lightGray));
    // Stops before days.back(), which is itself a loaded day and keeps its normal look.
    for (QDate day = days.front(); day < days.back(); day = day.addDays(1)) {
        if (!loaded(day))
            calendar->setDateTextFormat(day, withoutFile);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // OK is enabled only on a loaded day; it runs on each selection change and once below for the
    // first selection.
    const auto allowChoice = [&] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(loaded(calendar->selectedDate()));
    };
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, &dialog, allowChoice);
    // A double click or Enter on a day without a file does nothing, rather than closing the
    // dialog.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, [&](QDate day) {
        if (loaded(day))
            dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    allowChoice();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    CenterDialogOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    date = calendar->selectedDate();
    return true;
}

TContentSizedScrollArea::TContentSizedScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
}

QSize TContentSizedScrollArea::sizeHint() const
{
    // The content's preferred size, never below its minimum, plus the frame on both sides.
    return widget()->sizeHint().expandedTo(widget()->minimumSize()) + QSize(2 * frameWidth(), 2 * frameWidth());
}

QSize RoomForDialog(const QScreen& screen)
{
    // Example: an available area of 1920×1040 gives 1728×936.
    return screen.availableGeometry().size() * 0.9;
}

void CenterDialogOnScreen(QWidget& dialog)
{
    // adjustSize lays the dialog out first, so sizeHint below reflects its widgets.
    dialog.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        // The whole dialog where there is room: adjustSize keeps to two thirds of the screen.
        dialog.resize(dialog.sizeHint().boundedTo(RoomForDialog(*screen)));
        // Centred in the available area: a 600-pixel-wide dialog on a 1920-pixel desktop at x 0
        // goes to x 660.
        dialog.move(desktop.x() + (desktop.width() - dialog.width()) / 2,
                    desktop.y() + (desktop.height() - dialog.height()) / 2);
    }
}

int GetScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 96 when there is no primary screen.
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

QString FileTypeExtension(const QString& nameFilter)
{
    // Matches only a filter that ends in a single "(*.ext)": "(*.bmp *.png)" has a space and
    // "(*.*)" has no word character, so both give an empty string.
    static const QRegularExpression onePattern(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    return onePattern.match(nameFilter).captured(1).toLower();
}

QStringList FileDialogNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList nameFilters;
    // Steps two parts at a time; the empty part after a trailing '|' and a description with no
    // pattern are both dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt takes the patterns from the description's last parentheses, so those must be the real ones:
        // "All files (*.*)|*" would otherwise hide every file without a dot.
        QString description = parts[i].trimmed();
        if (description.endsWith(u')') && description.contains(u'('))
            description.truncate(description.lastIndexOf(u'('));
        // Example: "All files (*.*)|*" gives "All files (*)"; "*.bmp;*.png" gives "(*.bmp *.png)".
        description = description.trimmed() + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
        nameFilters.append(description);
    }
    return nameFilters;
}

namespace {

struct TFileKindInfo
{
    TFileKind Kind;
    /// The kind's name in the user's language; the format's own name when there is none.
    std::optional<TTextEntry> Name;
    QStringView OwnName;
    QStringView Extension;
};

// infoOf dereferences its find result without checking for the end, so each TFileKind needs a row
// here.
constexpr std::array<TFileKindInfo, 6> fileKinds = {{
    {TFileKind::LogFile, TxtLogFiles, u"", u"csv"},
    {TFileKind::Bmp, TxtImageFiles, u"", u"bmp"},
    {TFileKind::Png, TxtImageFiles, u"", u"png"},
    {TFileKind::Pdf, std::nullopt, u"PDF", u"pdf"},
    {TFileKind::Svg, std::nullopt, u"SVG", u"svg"},
    {TFileKind::Any, TxtAllFiles, u"", u""},
}};

const TFileKindInfo& infoOf(TFileKind kind)
{
    // Finds the row by its Kind field, using the projection.
    return *std::ranges::find(fileKinds, kind, &TFileKindInfo::Kind);
}

} // namespace

QString ExtensionOf(TFileKind kind)
{
    return infoOf(kind).Extension.toString();
}

QString FileFilter(std::initializer_list<TFileKind> kinds, const TLanguage& language)
{
    QStringList pairs;
    for (const TFileKind kind : kinds) {
        const TFileKindInfo& info = infoOf(kind);
        // Translated when the row has a text entry; otherwise the format's own name, such as
        // "PDF".
        const QString name = info.Name ? language.Text(*info.Name) : info.OwnName.toString();
        // Any file: "*.*" for the eye, "*" so that names without a dot match too.
        const QString pattern =
            info.Extension.isEmpty() ? QStringLiteral("*") : QStringLiteral("*.") + info.Extension.toString();
        // Example: for LogFile named "Log files" this gives "Log files (*.csv)|*.csv"; for Any it
        // gives "<name> (*.*)|*". FileDialogNameFilters later shows the latter as "(*)".
        pairs << name + QStringLiteral(" (") + (info.Extension.isEmpty() ? QStringLiteral("*.*") : pattern) +
                     QStringLiteral(")|") + pattern;
    }
    return pairs.join(u'|');
}
