/*
 * Checks how TError carries an error for the user: a text entry with an optional detail worded in
 * the language asked for, internal errors that show only their number, the message for any
 * exception caught at a program's top, and the stop that a program fault causes in a build with
 * assertions. The language is passed to Message at each call, so one error can be shown in several
 * languages.
 */
#include "Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

TEST(Error, UserErrorsCarryTheirEntryAndAreWordedInTheLanguageTheyAreShownIn)
{
    const TError withDetail(TxtMsgOpenFileError, QStringLiteral("20080515.csv"));
    const TError plain(TxtMsgNoMeasuredValues);
    // The detail follows the entry's text after an empty line, in either language.
    EXPECT_EQ(withDetail.Message(TLanguage(RowEnglish)), u"Error occurred while opening file\n\n20080515.csv");
    EXPECT_EQ(withDetail.Message(TLanguage(RowGerman)), u"Fehler beim Öffnen der Datei.\n\n20080515.csv");
    EXPECT_EQ(withDetail.Entry(), TxtMsgOpenFileError);
    EXPECT_EQ(withDetail.Detail(), u"20080515.csv");
    // what() gives the English wording, while Message gives whichever language is asked for.
    EXPECT_STREQ(withDetail.what(), "Error occurred while opening file\n\n20080515.csv");
    EXPECT_EQ(plain.Message(TLanguage(RowGerman)), GetTextOfRow(RowGerman, TxtMsgNoMeasuredValues));
    EXPECT_EQ(plain.Entry(), TxtMsgNoMeasuredValues);
}

TEST(Error, InternalErrorsShowTheirNumberInEveryLanguageAndNoEntry)
{
    try {
        RaiseInternalError(7);
    } catch (const TError& error) {
        // Asked in French, the text is not translated: the number in the fixed wording is all an
        // internal error shows.
        EXPECT_EQ(error.Message(TLanguage(RowFrench)), u"Illegal State (7).");
        EXPECT_FALSE(error.Entry());
        return;
    }
    // Reached only when the call returned instead of throwing.
    ADD_FAILURE() << "no error raised";
}

// What the programs tell of an exception that reached their top: never a library's own words, never a crash.
TEST(Error, AnExceptionAtTheTopIsToldInTheUsersWords)
{
    const TLanguage german(RowGerman);
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        QString message;
    };
    const Case cases[] = {
        {"own error", [] { throw TError(TxtMsgInvalidLogFile, QStringLiteral("x.csv")); },
         GetTextOfRow(RowGerman, TxtMsgInvalidLogFile) + QStringLiteral("\n\nx.csv")},
        {"lack of memory", [] { throw std::bad_alloc(); }, GetTextOfRow(RowGerman, TxtMsgDataStructureError)},
        {"standard exception", [] { throw std::out_of_range("vector::_M_range_check"); },
         GetTextOfRow(RowGerman, TxtMsgUnexpectedError)},
        {"no standard exception", [] { throw 42; }, GetTextOfRow(RowGerman, TxtMsgUnexpectedError)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.raise();
            ADD_FAILURE() << "no exception";
        } catch (...) {
            // ErrorOfCurrentException is called inside the catch block, while the exception is
            // still being handled; a standard exception's own text, such as the vector message
            // above, must not appear.
            EXPECT_EQ(ErrorOfCurrentException().Message(german), c.message);
        }
    }
}

// A fault of the program is no message for the user: a build with assertions, as the tests run, stops at it.
TEST(ErrorDeathTest, AFaultOfTheProgramStopsABuildWithAssertions)
{
    EXPECT_DEATH(UsersError(TError::Internal(QStringLiteral("Illegal State (6)."))), "a fault of the program");
}

} // namespace
