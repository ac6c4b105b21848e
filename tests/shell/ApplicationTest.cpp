// The application-wide exception display: every exception from an event handler is shown, none escapes.
#include "Application.h"
#include "Error.h"
#include "ShellTestSupport.h"
#include "TextTable.h"

#include <QEvent>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class TThrowingObject : public QObject
{
public:
    explicit TThrowingObject(std::function<void()> raise) : raise(std::move(raise)) {}

    int handled = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        raise();
        return true;
    }

private:
    std::function<void()> raise;
};

TEST(ApplicationTest, ExceptionFromAnEventIsShownInAnErrorBoxAndTheRunGoesOn)
{
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        QString message;
    };
    const Case cases[] = {
        {"own error", [] { throw TError(TxtMsgInvalidLogFile); }, GetTextOfRow(RowFrench, TxtMsgInvalidLogFile)},
        // Once shown with the library's own text.
        {"standard exception", [] { throw std::runtime_error("vector::_M_range_check"); },
         GetTextOfRow(RowFrench, TxtMsgUnexpectedError)},
        // Once shown as a raw "std::bad_alloc".
        {"lack of memory", [] { throw std::bad_alloc(); }, GetTextOfRow(RowFrench, TxtMsgDataStructureError)},
    };
    TLanguage& language = static_cast<TApplication*>(QCoreApplication::instance())->Language();
    language.SetRow(RowFrench);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TThrowingObject receiver(c.raise);
        QEvent event(QEvent::User);
        bool delivered = true;
        const QList<TShownDialog> shown =
            AnswerDialogsDuring("the error box", [&] { delivered = QCoreApplication::sendEvent(&receiver, &event); });

        EXPECT_FALSE(delivered);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].title, GetTextOfRow(RowFrench, TxtError));
        EXPECT_EQ(shown[0].text, c.message);

        // The object and the application keep working.
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        AnswerDialogsDuring("the error box", [] { QCoreApplication::sendPostedEvents(); });
        EXPECT_EQ(receiver.handled, 2);
    }
    language.SetRow(RowGerman);
}

// Once named after the executable: the copies for the spreadsheet program went to ~/.cache/quellix.
TEST(ApplicationTest, TheProgramsCacheFolderIsNamedLikeItsSettings)
{
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).endsWith(u"/Varno/Quellix"_s));
}

} // namespace
