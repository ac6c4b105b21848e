/*
 * Builds the about box once, as a fixed page of widgets placed by pixel position inside a scroll
 * area. The texts that depend on the language are filled in each time the box is shown. showEvent
 * calls FormShow to set those texts from the current row of Language, then centres the box. The
 * two link labels call LabelMailToClick and LabelWebLinkClick, which hand the product's addresses
 * to the desktop.
 */
#include "DialogAbout.h"

#include "CommonDialogs.h"
#include "Logo.h"
#include "Product.h"
#include "TextTable.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A fictional maker, like its addresses in the product's settings.
const QString PostalAddress = u"Varno Solartechnik GmbH\nSonnenstraße 12\n79098 Freiburg"_s;

QFont fontOf(const QString& family)
{
    // The size is in pixels, not points, so the text keeps its measure against the pixel positions
    // the box is laid out by.
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

QPlainTextEdit* makeMemo(QWidget* parent, const QString& name, QRect place)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setGeometry(place);
    // With no frame and no document margin, the text starts at the widget's corner, where the
    // geometry puts it.
    memo->document()->setDocumentMargin(0);
    return memo;
}

QLabel* makeLabel(QWidget* parent, const QString& name, QPoint place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->move(place);
    return label;
}

QLabel* makeLink(QWidget* parent, const QString& name, QPoint place, const QString& text)
{
    QLabel* label = makeLabel(parent, name, place);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The href is a fixed word: the connected handlers ignore it and open the product's addresses.
    // Escaping shows characters such as & or < in the address as they are.
    label->setText(u"<a href=\"link\">%1</a>"_s.arg(text.toHtmlEscaped()));
    label->adjustSize();
    return label;
}

} // namespace

TDialogAbout::TDialogAbout(const TLanguage& language, QWidget* parent) : QDialog(parent), Language(language)
{
    setObjectName(u"DialogAbout"_s);
    setFont(fontOf(u"MS Sans Serif"_s));
    QPalette background = palette();
    // The window ground takes the base colour, the one text fields are painted in, so the
    // frameless memos blend into the box.
    background.setColor(QPalette::Window, background.color(QPalette::Base));
    setPalette(background);
    setAutoFillBackground(true);
    // Laid out by position; on a screen too small for it the whole box scrolls.
    auto* content = new QWidget;
    content->setFixedSize(470, 399);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new TContentSizedScrollArea(content, this));

    VarnoLogo = makeLabel(content, u"VarnoLogo"_s, QPoint(287, 8));
    QImage logo = DrawVarnoLogo(QSize(140, 46), Qt::white, QColor(226, 0, 26));
    CleanUpAboutLogo(logo);
    VarnoLogo->setPixmap(QPixmap::fromImage(logo));
    VarnoLogo->resize(140, 46);

    // The right edges line up at 427: the logo at 287 + 140, this label at 327 + 100 and the
    // version at 331 + 96.
    LabelAppName = makeLabel(content, u"LabelAppName"_s, QPoint(327, 56));
    LabelAppName->setFont(fontOf(u"Arial"_s));
    LabelAppName->setAlignment(Qt::AlignRight);
    LabelAppName->resize(100, 16);
    LabelVersion = makeLabel(content, u"LabelVersion"_s, QPoint(331, 72));
    LabelVersion->setFont(fontOf(u"Arial"_s));
    LabelVersion->setAlignment(Qt::AlignRight);
    LabelVersion->resize(96, 16);

    Disclaimer = makeMemo(content, u"Disclaimer"_s, QRect(5, 96, 460, 193));
    Disclaimer->setReadOnly(true);
    LabelByOrderOf = makeLabel(content, u"LabelByOrderOf"_s, QPoint(5, 293));
    // Right-aligned with the disclaimer and the OK button, across from the maker's address.
    LabelLicence = makeLabel(content, u"LabelLicence"_s, QPoint(211, 293));
    LabelLicence->setAlignment(Qt::AlignRight);
    LabelLicence->resize(250, 16);
    Memo1 = makeMemo(content, u"Memo1"_s, QRect(5, 309, 200, 41));
    Memo1->setPlainText(PostalAddress);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LabelCountry = makeLabel(content, u"LabelCountry"_s, QPoint(5, 350));

    LabelMailTo = makeLink(content, u"LabelMailTo"_s, QPoint(5, 365), ProductMailAddress);
    LabelWebLink = makeLink(content, u"LabelWebLink"_s, QPoint(5, 380), ProductWebAddress);
    connect(LabelMailTo, &QLabel::linkActivated, this, &TDialogAbout::LabelMailToClick);
    connect(LabelWebLink, &QLabel::linkActivated, this, &TDialogAbout::LabelWebLinkClick);

    OKBtn = new QPushButton(u"&OK"_s, content);
    OKBtn->setObjectName(u"OKBtn"_s);
    OKBtn->setGeometry(376, 369, 85, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    // Tab goes from the OK button to the disclaimer and on to the address memo.
    setTabOrder(OKBtn, Disclaimer);
    setTabOrder(Disclaimer, Memo1);
}

void TDialogAbout::showEvent(QShowEvent* event)
{
    // The texts are set before the base class shows the box, so a language chosen since the last
    // show is in place at the first paint.
    FormShow();
    CenterDialogOnScreen(*this);
    QDialog::showEvent(event);
}

void TDialogAbout::FormShow()
{
    LabelAppName->setText(ProductName);
    setWindowTitle(Language.Text(TxtInfo) + u": "_s + ProductName);
    LabelVersion->setText(Language.Text(TxtVersion) + u' ' + ProductVersion);
    Disclaimer->setPlainText(Language.Text(TxtDisclaimer) + u' ' + Language.Text(TxtDisclaimerMore));
    LabelByOrderOf->setText(Language.Text(TxtByOrderOf));
    // The texts differ in length by language, so these labels are fitted to them at each show. The
    // licence label keeps its fixed width and, being right-aligned, grows to the left.
    LabelByOrderOf->adjustSize();
    LabelLicence->setText(Language.Text(TxtLicence) + u": "_s + ProductLicence);
    LabelCountry->setText(Language.Text(TxtCountry));
    LabelCountry->adjustSize();
    // Focus returns to OK at each show, even if the user tabbed away the last time.
    OKBtn->setFocus();
}

void TDialogAbout::keyPressEvent(QKeyEvent* event)
{
    // Escape closes with OK like the button; Enter reaches the default button through QDialog.
    if (event->key() == Qt::Key_Escape)
        accept();
    else
        QDialog::keyPressEvent(event);
}

void TDialogAbout::LabelMailToClick()
{
    QDesktopServices::openUrl(QUrl(u"mailto:"_s + ProductMailAddress));
}

void TDialogAbout::LabelWebLinkClick()
{
    QDesktopServices::openUrl(QUrl(ProductWebAddress));
}
