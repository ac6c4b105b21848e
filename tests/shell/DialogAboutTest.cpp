// The about box: texts in the current language on every show, the version and licence of the project, closing keys,
// and the two links.
#include "DialogAbout.h"
#include "ShellTestSupport.h"
#include "TextTable.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Receives URLs in place of the desktop's handlers, so the link test can see what would be opened
// without starting a mail program or browser. open is a slot because
// QDesktopServices::setUrlHandler calls it by its name.
class TUrlRecorder : public QObject
{
    Q_OBJECT

public:
    // The URLs in the order the slot received them.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// The fixture owns its own TLanguage and a dialog built on it, so a test that changes the row
// changes what the dialog reads at its next show.
class DialogAboutTest : public ::testing::Test
{
protected:
    // Both helpers find a child by the object name the dialog gives its labels and its memo.
    QString labelText(const QString& name) const { return dialog.findChild<QLabel*>(name)->text(); }
    QString memoText(const QString& name) const { return dialog.findChild<QPlainTextEdit*>(name)->toPlainText(); }

    TLanguage language;
    TDialogAbout dialog{language};
};

TEST_F(DialogAboutTest, EveryShowTakesTheTextsOfTheCurrentLanguage)
{
    struct Case
    {
        TTextRow row;
        QString seam; ///< where the disclaimer goes on in its second text entry, if it has one
    };
    const Case cases[] = {
        {RowGerman, QString()},
        {RowEnglish, QString()},
        {RowFrench, u"aux risques et périls de l’utilisateur. Pour plus de détails"_s},
        {RowSpanish, u"https://www.gnu.org/licenses/. Si detecta algún error"_s},
        {RowItalian, QString()},
        {RowPortuguese, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.row));
        language.SetRow(c.row);
        // The row is set before show() and the texts are read after it, so the dialog must take
        // them at each show, not only when it is built.
        dialog.show();
        // The title is the row's info word, a colon and the fixed program name.
        EXPECT_EQ(dialog.windowTitle(), language.Text(TxtInfo) + u": Varno Quellix 1"_s);
        // The version set in the build's project, the licence the program is under.
        EXPECT_EQ(labelText(u"LabelVersion"_s), language.Text(TxtVersion) + u' ' + QStringLiteral(QUELLIX_PROJECT_VERSION));
        EXPECT_EQ(labelText(u"LabelLicence"_s), language.Text(TxtLicence) + u": GPL-3.0-or-later"_s);
        // One paragraph for the memo to wrap: the disclaimer, then its continuation after one blank.
        const QString disclaimer = memoText(u"Disclaimer"_s);
        EXPECT_TRUE(disclaimer.startsWith(language.Text(TxtDisclaimer)));
        // For most rows seam is empty, and contains on an empty QString is always true, so only
        // the French and Spanish rows check where the second entry joins on.
        EXPECT_TRUE(disclaimer.contains(c.seam));
        EXPECT_FALSE(disclaimer.contains(u'\n'));
        EXPECT_TRUE(disclaimer.contains(u"GNU General Public License"_s));
        EXPECT_TRUE(disclaimer.contains(u"https://www.gnu.org/licenses/"_s));
        EXPECT_EQ(labelText(u"LabelByOrderOf"_s), language.Text(TxtByOrderOf));
        EXPECT_EQ(labelText(u"LabelCountry"_s), language.Text(TxtCountry));
        EXPECT_EQ(labelText(u"LabelAppName"_s), u"Varno Quellix 1"_s);
        // Only containment is checked for the two link labels, so other text around the address
        // does not matter.
        EXPECT_TRUE(labelText(u"LabelMailTo"_s).contains(u"info@varno-solar.example"_s));
        EXPECT_TRUE(labelText(u"LabelWebLink"_s).contains(u"https://www.varno-solar.example"_s));
        // Hidden again, because show() on a widget that is already visible does nothing and the
        // next row would not be taken.
        dialog.hide();
    }
}

TEST_F(DialogAboutTest, EscapeEnterAndOkCloseItWithOk)
{
    struct Case
    {
        const char* name;
        std::function<void(QDialog&)> close;
    };
    // Makes a closer that sends one key press to the widget with focus, or to the dialog if none
    // has it, as a real key press would arrive.
    const auto pressKey = [](Qt::Key key) {
        return [key](QDialog& shown) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(shown.focusWidget() ? shown.focusWidget() : &shown, &press);
        };
    };
    const Case cases[] = {
        {"Escape", pressKey(Qt::Key_Escape)},
        {"Enter", pressKey(Qt::Key_Return)},
        {"OK button", [](QDialog& shown) { shown.findChild<QPushButton*>(u"OKBtn"_s)->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // -1 is neither Accepted nor Rejected, so a result that was never set cannot pass.
        int result = -1;
        // exec runs while each shown dialog is passed to c.close. Exactly one dialog and an
        // Accepted result are required, so Escape, which a plain QDialog treats as reject, must
        // accept here.
        const QList<TShownDialog> shown = AnswerDialogsDuring(
            "the about box", [&] { result = dialog.exec(); }, c.close);
        EXPECT_EQ(shown.size(), 1);
        EXPECT_EQ(result, QDialog::Accepted);
    }
}

TEST_F(DialogAboutTest, LinksOpenTheMailProgramAndTheBrowser)
{
    TUrlRecorder recorder;
    // Both schemes go to the recorder's open slot, and they are unset again before the recorder
    // leaves scope.
    QDesktopServices::setUrlHandler(u"mailto"_s, &recorder, "open");
    QDesktopServices::setUrlHandler(u"https"_s, &recorder, "open");
    // The signal is emitted with a dummy link text. The expected URLs show that the dialog opens
    // its own fixed addresses, not the text the label passes on.
    emit dialog.findChild<QLabel*>(u"LabelMailTo"_s)->linkActivated(u"link"_s);
    emit dialog.findChild<QLabel*>(u"LabelWebLink"_s)->linkActivated(u"link"_s);
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
    QDesktopServices::unsetUrlHandler(u"https"_s);

    // Mail comes before web because the two emits come in that order.
    EXPECT_EQ(recorder.opened,
              (QList<QUrl>{QUrl(u"mailto:info@varno-solar.example"_s), QUrl(u"https://www.varno-solar.example"_s)}));
}

} // namespace

#include "DialogAboutTest.moc"
