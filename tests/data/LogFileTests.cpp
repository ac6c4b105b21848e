/*
 * Tests the reading of controller log files, from raw bytes to a parsed day. ReadLogLines splits a
 * file into a header and data lines, CheckHeader fills a TReadingContext with timestamp style,
 * units and the power unit, and GetFileDate takes the file's day from the data lines. TDayReader
 * (mostly through the ParsedDay fixture) then turns the lines into per-channel points with gap
 * markers, flow and power totals, data states and a CutOff record. TFileReader::Prepare reports
 * the same file failures as a failure kind. Errors are checked by comparing the English text that
 * ErrorOf catches, and the number and timestamp converters are checked on their own.
 */
#include "LogFixtures.h"
#include "NamedPipe.h"

#include "Conversion.h"
#include "Error.h"
#include "TextTable.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// TDateTime counts days, so one minute is 1/1440 of a day; 10 * minute is the 00:10 offset used
// throughout.
constexpr double minute = 1.0 / 1440;

// 2008-05-15 as a day count.
const TDateTime may15 = EncodeDate(2008, 5, 15);

// Gives each test its own temporary folder, so files of the same name in different tests never
// meet.
class LogFileTest : public testing::Test
{
protected:
    // Uses EXPECT_TRUE because gtest allows ASSERT only in functions returning void; the path is
    // returned even when writing failed, and the later read then fails visibly.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(WriteFile(path, content));
        return path;
    }

    // QTemporaryDir creates a unique folder on construction and removes it with its contents when
    // the fixture is destroyed.
    QTemporaryDir folder;
};

// --- Reading lines ---

TEST_F(LogFileTest, ReadLogLinesSplitsAtEveryLineEndAndDropsEmptyLines)
{
    // Trace: the leading CRLF and the blank line give empty lines, which are dropped; "header" is
    // the first non-empty line and is returned rather than stored; LF, CR and CRLF each end a
    // line; the spaces-only line is not empty and is kept.
    const QString path = write(QStringLiteral("a.csv"), "\r\nheader\r\n\r\none\ntwo\rthree\r\n   \n\n");
    TLogLines lines;
    EXPECT_EQ(ReadLogLines(path, lines), u"header");
    ASSERT_EQ(lines.Count(), 4u);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "two");
    EXPECT_EQ(lines[2], "three");
    EXPECT_EQ(lines[3], "   ");
}

// The text is looked through eight bytes at a time: every line end at every place of a word, next to the end of the
// text and to bytes below 14 that end no line, splits as a byte-by-byte reading does.
TEST(LogLines, SplitAtEveryPlaceOfAWord)
{
    // Reference splitter: each CR or LF ends a line, empty lines are dropped and a last
    // unterminated line is kept.
    const auto bytewise = [](const QByteArray& text) {
        std::vector<std::string> lines;
        std::string line;
        for (const char c : text) {
            if (c != '\n' && c != '\r') {
                line += c;
                continue;
            }
            if (!line.empty())
                lines.push_back(std::exchange(line, {}));
        }
        if (!line.empty())
            lines.push_back(line);
        return lines;
    };
    // Doubled and mixed pairs put an empty line between two ends, which must be dropped; "\r\n"
    // must give one end, not two.
    const QByteArray lineEnds[] = {"\n", "\r", "\r\n", "\n\n", "\r\r", "\n\r"};
    // Tab, NUL, vertical tab and form feed are bytes below 14 that end no line; the two high bytes
    // have the top bit set, which a signed char reads as negative; "1" and the space are plain.
    const QByteArray fillers[] = {"1", "\t", QByteArray(1, '\0'), "\x0b\x0c", "\xb0", "\xff", " "};
    for (const QByteArray& lineEnd : lineEnds) {
        for (const QByteArray& filler : fillers) {
            // Up to 17 bytes on either side moves the line end through every position of an
            // eight-byte word and past two word boundaries; before = 8, for instance, puts it at
            // the first byte of the second word.
            for (int before = 0; before <= 17; ++before) {
                for (int after = 0; after <= 17; ++after) {
                    const QByteArray text = filler.repeated(before) + lineEnd + filler.repeated(after);
                    const TLogLines lines(text);
                    const std::vector<std::string> expected = bytewise(text);
                    // Percent-encoding keeps the control and high bytes of a failing text readable
                    // in the message.
                    ASSERT_EQ(lines.Count(), expected.size()) << text.toPercentEncoding().constData();
                    for (std::size_t i = 0; i < expected.size(); ++i)
                        EXPECT_EQ(lines[i], expected[i]) << text.toPercentEncoding().constData();
                }
            }
        }
    }
}

// Checks that either encoding yields the same decoded header.
TEST_F(LogFileTest, ReadLogLinesDecodesWindows1252AndUtf8Headers)
{
    TLogLines lines;
    // The literal is split because a hex escape takes every hex digit after it, and "\xB0C" would
    // be one escape; a lone B0 byte is not valid UTF-8 and is decoded as Windows-1252.
    EXPECT_EQ(ReadLogLines(write(QStringLiteral("a.csv"), "T1[\xB0"
                                                          "C]\r\n"),
                           lines),
              u"T1[°C]");
    // The second file starts with a UTF-8 byte order mark and encodes the degree sign as two
    // bytes; it ends with a bare LF instead of CRLF.
    EXPECT_EQ(ReadLogLines(write(QStringLiteral("b.csv"), "\xEF\xBB\xBFT1[\xC2\xB0"
                                                          "C]\n"),
                           lines),
              u"T1[°C]");
}

// Covers the opening failures (missing file, folder) and the no-data failures (only line ends, no
// bytes at all).
TEST_F(LogFileTest, ReadLogLinesFailures)
{
    TLogLines lines;
    const QString missing = folder.filePath(QStringLiteral("20080515.csv"));
    // The message holds only the file name after two line breaks, not the folder path.
    EXPECT_EQ(ErrorOf([&] { ReadLogLines(missing, lines); }), u"Error occurred while opening file\n\n20080515.csv");
    // A folder cannot be opened as a file and gives the same message with its own name.
    EXPECT_EQ(ErrorOf([&] { ReadLogLines(folder.path(), lines); }),
              QStringLiteral("Error occurred while opening file\n\n") + QDir(folder.path()).dirName());
    const QString blank = write(QStringLiteral("blank.csv"), "\r\n\n\r");
    // Line ends alone leave neither header nor data, which counts as no measured values, not as an
    // opening error.
    EXPECT_EQ(ErrorOf([&] { ReadLogLines(blank, lines); }), EnglishText(TxtMsgNoMeasuredValues));
    const QString empty = write(QStringLiteral("empty.csv"), "");
    EXPECT_EQ(ErrorOf([&] { ReadLogLines(empty, lines); }), EnglishText(TxtMsgNoMeasuredValues));
}

// Opening a pipe for reading once waited for a writer without end: the viewer froze with a black window.
TEST_F(LogFileTest, PipeIsRefusedAtOnceWithTheOpeningError)
{
    // The pipe carries a day-file name, so it looks like an ordinary log file.
    const QString pipe = folder.filePath(QStringLiteral("20080515.csv"));
    ASSERT_TRUE(MakeNamedPipe(pipe));
    QString error;
    TPreparedFile::TFailure failure = TPreparedFile::TFailure::None;
    // Both calls must finish within the five seconds for the test to pass.
    ExpectDoneWithin(
        std::chrono::seconds(5),
        [&] {
            TLogLines lines;
            error = ErrorOf([&] { ReadLogLines(pipe, lines); });
            // Prepare reports the same pipe as an unreadable file rather than as an error text.
            failure = TFileReader().Prepare(pipe).Failure;
        },
        pipe);
    EXPECT_EQ(error, u"Error occurred while opening file\n\n20080515.csv");
    EXPECT_EQ(failure, TPreparedFile::TFailure::Unreadable);
}

// Proves that MaxLogFileSize never refuses a real day: 86400 records, each with every column at
// its widest.
TEST_F(LogFileTest, ADayOfOneRecordASecondIsBelowTheSizeLimitAndReads)
{
    QByteArray day = DayFirstHeader + "\r\n";
    for (int second = 0; second < 86400; ++second) {
        // Builds HH:MM:SS; for second 3725, 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5
        // give "01:02:05".
        const QByteArray time = QByteArray::number(second / 3600).rightJustified(2, '0') + ':' +
                                QByteArray::number(second / 60 % 60).rightJustified(2, '0') + ':' +
                                QByteArray::number(second % 60).rightJustified(2, '0');
        // Every column with a value of the widest kind a controller writes.
        day += Record("15.05.2008 " + time, {{T1, "-123,4"},
                                             {T2, "123,4"},
                                             {T3, "123,4"},
                                             {T4, "123,4"},
                                             {T5, "123,4"},
                                             {T6, "123,4"},
                                             {TD, "123,4"},
                                             {Flow, "1234,5"},
                                             {Power, "123,45"},
                                             {R1, "100"},
                                             {R2, "100"},
                                             {R3, "100"},
                                             {RError, "100"}}) +
               "\r\n";
    }
    // If the limit is ever lowered, this check fails before real files start being refused.
    EXPECT_LT(day.size(), MaxLogFileSize);
    const QString path = write(QStringLiteral("20080515.csv"), day);
    const TPreparedFile file = TFileReader().Prepare(path);
    EXPECT_EQ(file.Failure, TPreparedFile::TFailure::None);
    ASSERT_TRUE(file.Body);
    // No value stopped the reading, so CutOff stays empty.
    EXPECT_FALSE(file.Body->Day.CutOff);
    // RError is the last column, so its count shows that every record reached the end of its line.
    EXPECT_EQ(file.Body->Day.Channels[RError].Points.Count(), 86400u);
}

TEST_F(LogFileTest, FileAboveTheSizeLimitIsRefusedUnread)
{
    // 300 MB once took 300 MB of memory and more; 64 GB ended the program with std::bad_alloc.
    for (const qint64 size : {MaxLogFileSize + 1, qint64(300) << 20, qint64(64) << 30}) {
        // Names the size in the failure message, since all three cases share one file name.
        SCOPED_TRACE(size);
        const QString path = folder.filePath(QStringLiteral("20080515.csv"));
        ASSERT_TRUE(WriteSparseFile(path, DayFile(2008, 5, 15), size));
        TLogLines lines;
        // The too-large text is followed by the file name, laid out like the opening error.
        EXPECT_EQ(ErrorOf([&] { ReadLogLines(path, lines); }),
                  EnglishText(TxtMsgFileTooLarge) + QStringLiteral("\n\n20080515.csv"));
        // Prepare reports the same size failure as its own failure kind.
        EXPECT_EQ(TFileReader().Prepare(path).Failure, TPreparedFile::TFailure::TooLarge);
    }
}

// --- Header ---

struct HeaderCase
{
    // Header line under test; the other fields give the expected CheckHeader result, the style
    // afterwards, one channel whose unit is checked, that unit, and whether power is in watts.
    const char* header;
    bool passes;
    TTimestampStyle style;
    TChannel unitChannel;
    const char16_t* unit;
    bool watts;
};

// Runs FieldsAndUnits once for each HeaderCase below.
class CheckHeaderTest : public LogFileTest, public testing::WithParamInterface<HeaderCase>
{
};

TEST_P(CheckHeaderTest, FieldsAndUnits)
{
    const HeaderCase& c = GetParam();
    // A known first field sets the style; any other leaves it as it was.
    const QString header = QString::fromUtf8(c.header);
    // Only these two first fields set a style; "Zeit" does not.
    const bool setsStyle = header.startsWith(u"DATE & TIME") || header.startsWith(u"dd.mm.yy hh:mm");
    TReadingContext context;
    // The starting style is the opposite of the expected one when the header sets it and the same
    // when it does not, so a header that ignores the style fails. Trace: "dd.mm.yy…" expects
    // tsDayFirst, true == true, so the test starts from tsYearFirst.
    context.Style = setsStyle == (c.style == tsDayFirst) ? tsYearFirst : tsDayFirst;
    EXPECT_EQ(CheckHeader(context, header), c.passes);
    EXPECT_EQ(context.Style, c.style);
    // Units are normalised: "[C]" becomes "[°C]" and "[F]" becomes "[°F]"; "P[W]" gives "[kW]"
    // with PowerInWatts set, and "P[MBtu/h]" gives Energy the unit "[MBtu]".
    EXPECT_EQ(context.Units[c.unitChannel], QStringView(c.unit));
    EXPECT_EQ(context.PowerInWatts, c.watts);
}

// A space before a unit, a lower-case "t1", an unknown first field or swapped columns fail, while
// extra trailing fields pass. Failing headers still leave units behind, such as "[l]" for Volume
// and "[kWh]" for Energy. The name generator uses the case index because gtest test names must be
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckHeaderTest,
    testing::Values(
        HeaderCase{"dd.mm.yy hh:mm;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!", true, tsDayFirst, T1, u"", false},
        HeaderCase{"DATE & TIME;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!", true, tsYearFirst, T1, u"", false},
        HeaderCase{"DATE & TIME\tT1\tT2\tT3\tT4\tT5\tT6\tTds\tV'\tP\tR1\tR2\tR3\tR!", true, tsYearFirst, T1, u"",
                   false},
        HeaderCase{"DATE & TIME;T1[°C];T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!", true, tsYearFirst, T1, u"[°C]", false},
        HeaderCase{"DATE & TIME;T1[C];T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!", true, tsYearFirst, T1, u"[°C]", false},
        HeaderCase{"DATE & TIME;T1;T2[F];T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!", true, tsYearFirst, T2, u"[°F]", false},
        HeaderCase{"DATE & TIME;T1 [°C];T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!", false, tsYearFirst, T1, u"[°C]", false},
        HeaderCase{"DATE & TIME;t1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!", false, tsYearFirst, T1, u"", false},
        HeaderCase{"DATE & TIME;T1;T2;T3;T4;T5;T6;Tds;V';P[W];R1;R2;R3;R!", true, tsYearFirst, Power, u"[kW]", true},
        HeaderCase{"DATE & TIME;T1;T2;T3;T4;T5;T6;Tds;V';P[MBtu/h];R1;R2;R3;R!", true, tsYearFirst, Energy, u"[MBtu]",
                   false},
        HeaderCase{"DATE & TIME;T1;T2;T3;T4;T5;T6;Tds;V'[l/min];P;R1;R2;R3;R!;Extra", true, tsYearFirst, Flow,
                   u"[l/min]", false},
        // Thirteen fields: the last one repeats and fails at the fourteenth position.
        HeaderCase{"DATE & TIME;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3", false, tsYearFirst, Volume, u"[l]", false},
        HeaderCase{"Zeit;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!", false, tsDayFirst, Energy, u"[kWh]", false},
        HeaderCase{"DATE & TIME;T2;T1;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!", false, tsYearFirst, T1, u"", false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::to_string(info.index); });

// With no semicolon or tab the line cannot be split, and CheckHeader throws instead of returning
// false.
TEST_F(LogFileTest, CheckHeaderWithoutSeparatorIsNoLogFile)
{
    TReadingContext context;
    EXPECT_EQ(ErrorOf([&] { CheckHeader(context, QStringLiteral("DATE & TIME T1 T2")); }),
              u"The file you specified is not a valid log file.");
}

// Ten thousand extra bracketed fields after the known ones still pass; ten million separators
// alone return false without throwing, since the first field is empty.
TEST_F(LogFileTest, CheckHeaderSurvivesHugeHeaders)
{
    QString header = QStringLiteral("DATE & TIME;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!");
    for (int i = 0; i < 10000; ++i)
        header += QStringLiteral(";X[") + QString::number(i) + u']';
    TReadingContext context;
    EXPECT_TRUE(CheckHeader(context, header));
    EXPECT_FALSE(CheckHeader(context, QString(10'000'000, u';')));
}

// --- File date ---

TEST_F(LogFileTest, GetFileDateReadsTheSecondLine)
{
    // With two or more lines the second line's date counts, so a first record from the evening
    // before does not set the day; a single line is used as it is.
    EXPECT_EQ(GetFileDate(TLogLines(Lines({"14.05.2008 23:59;1", "15.05.2008 00:00;1"})), tsDayFirst), may15);
    EXPECT_EQ(GetFileDate(TLogLines(Lines({"15.05.2008 00:00;1"})), tsDayFirst), may15);
    EXPECT_EQ(GetFileDate(TLogLines(Lines({"2008-05-15 00:00;1"})), tsYearFirst), may15);
}

TEST_F(LogFileTest, GetFileDateFallsBackToDayFirstWithTime)
{
    // A day-first text still reads when the style is year-first, and the time of day stays in the
    // result: 06:30 adds 6.5 / 24 of a day.
    EXPECT_DOUBLE_EQ(GetFileDate(TLogLines(Lines({"15.05.2008 06:30;1"})), tsYearFirst), may15 + 6.5 / 24);
}

TEST_F(LogFileTest, GetFileDateFailures)
{
    // No lines gives no measured values; text that is no date, and an impossible date such as 31
    // February, give an invalid log file.
    EXPECT_EQ(ErrorOf([] { GetFileDate(TLogLines(), tsDayFirst); }), EnglishText(TxtMsgNoMeasuredValues));
    EXPECT_EQ(ErrorOf([] { GetFileDate(TLogLines(Lines({"garbage;1"})), tsDayFirst); }),
              EnglishText(TxtMsgInvalidLogFile));
    EXPECT_EQ(ErrorOf([] { GetFileDate(TLogLines(Lines({"31.02.2008 00:00;1"})), tsDayFirst); }),
              EnglishText(TxtMsgInvalidLogFile));
}

// --- Records ---

TEST_F(LogFileTest, RegularRecordsHaveNoGap)
{
    // Values use the decimal comma; X is in days, so the third record sits at may15 + 10 / 1440.
    ParsedDay parsed(Lines({Record("15.05.2008 00:00", {{T1, "20,5"}}), Record("15.05.2008 00:05", {{T1, "21"}}),
                            Record("15.05.2008 00:10", {{T1, "-3,25"}})}));
    const TSeriesPoints& t1 = parsed.Points(T1);
    ASSERT_EQ(t1.Count(), 3u);
    EXPECT_NEAR(t1.X(0), may15, 1e-9);
    EXPECT_NEAR(t1.X(2), may15 + 10 * minute, 1e-9);
    EXPECT_FLOAT_EQ(t1.Y(0), 20.5);
    EXPECT_FLOAT_EQ(t1.Y(2), -3.25);
    // StartDate and EndDate span the whole file day even though the records cover only ten
    // minutes.
    EXPECT_EQ(parsed.day->StartDate, may15);
    EXPECT_EQ(parsed.day->EndDate, may15 + 1);
}

TEST_F(LogFileTest, ChangedSpacingPutsOneGapMarkerBeforeThePoints)
{
    // Spacing goes 5, 10, then 5 minutes; the change at 00:15 adds one gap marker, so four records
    // give five points.
    ParsedDay parsed(Lines(
        {Record("15.05.2008 00:00", {{T1, "1"}, {R1, "0"}}), Record("15.05.2008 00:05", {{T1, "2"}, {R1, "0"}}),
         Record("15.05.2008 00:15", {{T1, "3"}, {R1, "0"}}), Record("15.05.2008 00:20", {{T1, "4"}, {R1, "0"}})}));
    // The marker appears alike in a temperature channel, an output channel and lane 0.
    for (const TSeriesPoints* points : {&parsed.Points(T1), &parsed.Points(R1), &parsed.Lane(0)}) {
        ASSERT_EQ(points->Count(), 5u);
        EXPECT_TRUE(points->IsGap(2));
        // The marker carries the X of the record after it.
        EXPECT_NEAR(points->X(2), may15 + 15 * minute, 1e-9);
        EXPECT_FALSE(points->IsGap(3));
        EXPECT_FALSE(points->IsGap(4));
    }
    // Index 3 is the 00:15 record, shifted one place by the marker.
    EXPECT_FLOAT_EQ(parsed.Points(T1).Y(3), 3);
}

TEST_F(LogFileTest, EarlierRecordsAreDroppedAndEqualOnesKept)
{
    // The 00:05 record is earlier than 00:10 and is dropped; the two later 00:10 records equal the
    // last time and are kept.
    ParsedDay parsed(Lines({Record("15.05.2008 00:10", {{T1, "1"}}), Record("15.05.2008 00:05", {{T1, "2"}}),
                            Record("15.05.2008 00:10", {{T1, "3"}}), Record("15.05.2008 00:10", {{T1, "4"}})}));
    const TSeriesPoints& t1 = parsed.Points(T1);
    std::vector<double> values;
    // Gap markers hold no value and are skipped, so only record values are compared.
    for (std::size_t i = 0; i < t1.Count(); ++i) {
        if (!t1.IsGap(i))
            values.push_back(t1.Y(i));
    }
    EXPECT_EQ(values, (std::vector<double>{1, 3, 4}));
    // X never decreases, whether or not markers were added.
    for (std::size_t i = 1; i < t1.Count(); ++i)
        EXPECT_GE(t1.X(i), t1.X(i - 1));
}

TEST_F(LogFileTest, FirstRecordTakesTheDateOfTheSecondUnlessThatPutsItAfterTheSecond)
{
    struct Case
    {
        const char* first;
        TDateTime firstTime;
    };
    // A record written late the evening before keeps its date: moved to the file's day it would come after every
    // other record, and they would all be dropped as earlier ones.
    for (const Case& c : {Case{"14.05.2008 00:00", may15}, Case{"14.05.2008 00:05", may15 + 5 * minute},
                          Case{"14.05.2008 23:55", may15 - 5 * minute}}) {
        // Cases: 14.05 00:00 moves to may15; 00:05 moves to may15 + 5 minutes, equal to the second
        // record and so not after it; 23:55 would land after 00:05 and keeps its own date, at
        // may15 − 5 minutes.
        ParsedDay parsed(Lines({Record(c.first, {{T1, "1"}}), Record("15.05.2008 00:05", {{T1, "2"}}),
                                Record("15.05.2008 00:10", {{T1, "3"}})}));
        const TSeriesPoints& t1 = parsed.Points(T1);
        std::size_t records = 0;
        // Counts records only, leaving out any gap marker.
        for (std::size_t i = 0; i < t1.Count(); ++i)
            records += !t1.IsGap(i);
        // No record is dropped in any of the three cases.
        EXPECT_EQ(records, 3u) << c.first;
        EXPECT_NEAR(t1.X(0), c.firstTime, 1e-9) << c.first;
        EXPECT_NEAR(t1.X(t1.Count() - 1), may15 + 10 * minute, 1e-9) << c.first;
    }
}

TEST_F(LogFileTest, FlowAndPowerSumUpToMidnight)
{
    QByteArray lines;
    // 288 records five minutes apart; the last one, at 23:55, is weighed up to midnight.
    for (int minutes = 0; minutes < 1440; minutes += 5) {
        const QByteArray time = QByteArray::number(minutes / 60).rightJustified(2, '0') + ':' +
                                QByteArray::number(minutes % 60).rightJustified(2, '0');
        lines += Record("15.05.2008 " + time, {{Flow, "6"}, {Power, "1,5"}}) + "\n";
    }
    ParsedDay parsed(lines);
    // Flow 6 over 1440 minutes is 8640; power 1.5 over 24 hours is 36.
    EXPECT_NEAR(parsed.day->VolumeSum, 8640, 1e-6);
    EXPECT_NEAR(parsed.day->EnergySum, 36, 1e-6);
}

TEST_F(LogFileTest, TotalsWeighEveryIntervalWithTheLastNumericValue)
{
    // Every second record of a day of constant flow and power lacks the two values in one of three ways.
    for (const QByteArray& lacking :
         {QByteArray(";;;;;;;;;;;;;"), QByteArray(";;;;;;;;Err;Err;;;;"), QByteArray(";20")}) {
        QByteArray lines;
        for (int minutes = 0; minutes < 1440; minutes += 5) {
            const QByteArray timestamp = "15.05.2008 " + QByteArray::number(minutes / 60).rightJustified(2, '0') + ':' +
                                         QByteArray::number(minutes % 60).rightJustified(2, '0');
            lines +=
                (minutes % 10 == 0 ? Record(timestamp, {{Flow, "6"}, {Power, "1,5"}}) : timestamp + lacking) + '\n';
        }
        // The totals match a full constant day, so a lacking value carries the last numeric one
        // over its interval.
        ParsedDay parsed(lines);
        EXPECT_NEAR(parsed.day->VolumeSum, 8640, 1e-6) << lacking.constData();
        EXPECT_NEAR(parsed.day->EnergySum, 36, 1e-6) << lacking.constData();
    }
}

TEST_F(LogFileTest, TotalsWeighEachIntervalWithTheValueBeforeIt)
{
    struct Sample
    {
        const char* time;
        const char* flow;
        const char* power;
    };
    struct Case
    {
        const char* name;
        std::vector<Sample> samples;
        bool watts;
        double volume;
        double energy;
    };
    // A sum that weighed an interval with the value at its end would give 0 + 180 + 2880 litres for the first.
    const Case cases[] = {
        {"kilowatts",
         {{"06:00", "6", "6"}, {"07:00", "0", "0"}, {"08:00", "3", "3"}},
         false,
         360 + 0 + 2880,
         6 + 0 + 48},
        {"watts",
         {{"06:00", "6", "6000"}, {"07:00", "0", "0"}, {"08:00", "3", "3000"}},
         true,
         360 + 0 + 2880,
         6 + 0 + 48},
        {"changing spacing",
         {{"00:00", "2", "1"}, {"00:10", "4", "2"}, {"12:00", "1", "0,5"}},
         false,
         10 * 2 + 710 * 4 + 720 * 1,
         10.0 / 60 * 1 + 710.0 / 60 * 2 + 12 * 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray lines;
        for (const Sample& sample : c.samples)
            lines +=
                Record(QByteArray("15.05.2008 ") + sample.time, {{Flow, sample.flow}, {Power, sample.power}}) + "\n";
        // The second argument says that power is given in watts.
        ParsedDay parsed(lines, c.watts);
        EXPECT_NEAR(parsed.day->VolumeSum, c.volume, 1e-6);
        EXPECT_NEAR(parsed.day->EnergySum, c.energy, 1e-6);
    }
}

// 2500 W is stored as 2.5 kW; 2.5 kW from 00:00 to midnight is 24 × 2.5 = 60.
TEST_F(LogFileTest, WattsAreScaledToKilowatts)
{
    ParsedDay parsed(
        Lines({Record("15.05.2008 00:00", {{Power, "2500"}}), Record("15.05.2008 01:00", {{Power, "2500"}})}), true);
    EXPECT_FLOAT_EQ(parsed.Points(Power).Y(0), 2.5);
    EXPECT_NEAR(parsed.day->EnergySum, 60, 1e-9);
}

TEST_F(LogFileTest, ValueThatIsNoNumberEndsTheFileSilently)
{
    // A value beyond single precision, which points keep, is no number either.
    for (const char* noNumber : {"23.5", "1e39", "-1,0E39"}) {
        SCOPED_TRACE(noNumber);
        const auto record = [](const char* time, const char* t1) {
            return Record(QByteArray("15.05.2008 ") + time, {{T1, t1}, {Flow, "6"}, {Power, "2000"}});
        };
        // The bad value is in the third data line; the 10:32 record after it is never read.
        ParsedDay parsed(
            Lines({record("10:00", "1"), record("10:30", "2"), record("10:31", noNumber), record("10:32", "3")}), true);
        // The whole bad record is dropped, not only its bad field, so every channel keeps two
        // points.
        EXPECT_EQ(parsed.Points(T1).Count(), 2u);
        EXPECT_EQ(parsed.Points(Flow).Count(), 2u);
        // 10:00 to 10:30 only: extended to midnight, the totals would grow by 13.5 hours.
        EXPECT_NEAR(parsed.day->VolumeSum, 30 * 6, 1e-6);
        // Watts become kilowatts after the stop as well.
        EXPECT_NEAR(parsed.day->EnergySum, 0.5 * 2, 1e-6);
        EXPECT_FLOAT_EQ(parsed.Points(Power).Y(1), 2);
        EXPECT_EQ(parsed.day->EndDate, may15 + 1);
        // Where it stopped is kept, for a notice.
        ASSERT_TRUE(parsed.day->CutOff);
        // DataLine counts data lines from zero, so the third record gives 2; Channel names the
        // first bad field.
        EXPECT_EQ(parsed.day->CutOff->DataLine, 2u);
        EXPECT_EQ(parsed.day->CutOff->Channel, T1);
    }
    // "Err" and empty fields only mean no value and set no CutOff.
    EXPECT_FALSE(ParsedDay(Lines({Record("15.05.2008 00:00", {{T1, "1"}, {Flow, "Err"}, {Power, ""}})})).day->CutOff);
}

// A field is read as a plain decimal while its bytes are looked through; whatever else it holds is read whole. Each
// field stands between two others and at the end of the line.
TEST_F(LogFileTest, ValueFieldsReadTheSameWhereverTheyStand)
{
    struct Case
    {
        QByteArray field;
        /// NaN: no value; infinite: the reading stops there.
        double value;
    };
    // NaN marks a field that leaves no point; infinity marks one that sets CutOff.
    const double none = NAN, stop = INFINITY;
    // Exact "Err" is no value, but "Er" and "Err " stop; surrounding spaces are allowed ("12"),
    // inner ones are not ("1 2"); a lone sign or comma stops, while a leading or trailing comma
    // reads.
    const Case cases[] = {{"23,5", 23.5},
                          {"-0,25", -0.25},
                          {"+7", 7},
                          {"5,", 5},
                          {",5", 0.5},
                          {" 12 ", 12},
                          {"1,5E3", 1500},
                          {"-0", 0},
                          {"", none},
                          {"Err", none},
                          {"Er", stop},
                          {"Err ", stop},
                          {"-", stop},
                          {",", stop},
                          {"+-1", stop},
                          {"1,2,3", stop},
                          {"12a", stop},
                          {"23.5", stop},
                          {"1 2", stop},
                          {"1e39", stop},
                          {"1234567890123456", 1234567890123456.0},
                          {"123456789012345", 123456789012345.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.constData());
        // Checks each field in two places, as each note below says.
        for (const TChannel channel : {T1, RError}) {
            // T1 between two fields, RError the last one.
            const QByteArray line = Record("15.05.2008 00:00", {{channel, c.field}, {T2, "1"}});
            // A first record with only T2 comes before the tested line at the same time; equal
            // times are kept.
            ParsedDay parsed(Lines({Record("15.05.2008 00:00", {{T2, "2"}}), line}));
            EXPECT_EQ(parsed.day->CutOff.has_value(), std::isinf(c.value));
            const TSeriesPoints& points = parsed.Points(channel);
            if (std::isnan(c.value) || std::isinf(c.value)) {
                EXPECT_EQ(points.Count(), 0u);
                continue;
            }
            ASSERT_EQ(points.Count(), 1u);
            // Points hold floats, so the exact comparison is against the float of the expected
            // value.
            EXPECT_EQ(points.Y(0), static_cast<float>(c.value));
            // "-0" must keep its sign bit, and no other field gains one.
            EXPECT_EQ(std::signbit(points.Y(0)), c.field.startsWith('-'));
        }
    }
}

TEST_F(LogFileTest, DataStatesKeepTheBestSeen)
{
    // Per column over the three lines: T1 1/Err → values; T2 Err/Err → error; T3 empty throughout
    // → empty; T4 Err/empty → error; T5 5/empty → values; T6 never written → none. Values rank
    // above error, error above empty, and empty above none.
    ParsedDay parsed(Lines({"15.05.2008 00:00;1;Err;;Err;5", "15.05.2008 00:01;Err;Err;;;", "15.05.2008 00:02;;;"}));
    EXPECT_EQ(parsed.day->Channels[T1].State, dsValues);
    EXPECT_EQ(parsed.day->Channels[T2].State, dsError);
    EXPECT_EQ(parsed.day->Channels[T3].State, dsEmpty);
    EXPECT_EQ(parsed.day->Channels[T4].State, dsError);
    EXPECT_EQ(parsed.day->Channels[T5].State, dsValues);
    EXPECT_EQ(parsed.day->Channels[T6].State, dsNone);
    // Volume is no column of the file, so it never gets a state.
    EXPECT_EQ(parsed.day->Channels[Volume].State, dsNone);
}

TEST_F(LogFileTest, OutputsGetLanePoints)
{
    // The outputs read 0, 100, 50 and 100; lanes 0 to 3 get the heights 45, 40, 20 and 10, while
    // RError keeps its own value 100 in its channel.
    ParsedDay parsed(Lines({Record("15.05.2008 00:00", {{R1, "0"}, {R2, "100"}, {R3, "50"}, {RError, "100"}})}));
    EXPECT_FLOAT_EQ(parsed.Lane(0).Y(0), 45);
    EXPECT_FLOAT_EQ(parsed.Lane(1).Y(0), 40);
    EXPECT_FLOAT_EQ(parsed.Lane(2).Y(0), 20);
    EXPECT_FLOAT_EQ(parsed.Lane(3).Y(0), 10);
    EXPECT_FLOAT_EQ(parsed.Points(RError).Y(0), 100);
}

TEST_F(LogFileTest, TimestampStyleSwitchesWithinAFileAndIsRestoredAfterIt)
{
    // One reader serves both files, so any style it kept from the first file would show in the
    // second.
    TDayReader reader;
    const TLogLines switching(Lines({Record("15.05.2008 00:00", {{T1, "1"}}), Record("2008-05-15 00:01", {{T1, "2"}}),
                                     Record("2008-05-15 00:02", {{T1, "3"}}), Record("nonsense", {{T1, "4"}})}));
    // Read takes the file date, lines, starting style and the watts flag; the switch to year-first
    // at the second record holds for the third.
    const TSeriesPoints t1 = reader.Read(may15, switching.Lines(), tsDayFirst, false).Channels[T1].Points;
    ASSERT_EQ(t1.Count(), 4u);
    EXPECT_NEAR(t1.X(2), may15 + 2 * minute, 1e-9);
    EXPECT_NEAR(t1.X(3), may15 + 3 * minute, 1e-9); // unreadable: previous plus one minute
    // The next file starts in the style it is given again.
    const TLogLines next(Lines({Record("16.05.2008 00:00", {{T1, "1,5"}}), Record("16.05.2008 00:01", {{T1, "2"}})}));
    const TSeriesPoints nextT1 = reader.Read(may15 + 1, next.Lines(), tsDayFirst, false).Channels[T1].Points;
    ASSERT_EQ(nextT1.Count(), 2u);
    // A year-first carry-over would make "16.05.2008" unreadable; reading it as day-first gives
    // may15 + 1 plus one minute.
    EXPECT_NEAR(nextT1.X(1), may15 + 1 + minute, 1e-9);
    EXPECT_FLOAT_EQ(nextT1.Y(0), 1.5);
}

TEST_F(LogFileTest, GarbageAndHugeLinesKeepTheRecordsBeforeThem)
{
    QByteArray garbage;
    for (int i = 0; i < 100000; ++i)
        garbage.append(char((i * 7919) % 256));
    // A single line of 100 MiB after a valid timestamp.
    const QByteArray hugeLine = "15.05.2008 00:02;" + QByteArray(100 * 1024 * 1024, '7');
    const std::pair<const char*, QByteArray> cases[] = {
        {"garbage", garbage}, {"a 100 MB line", hugeLine}, {"separators only", ";;;;;;;;;;;;;;;;;;;;;;;;"}};
    for (const auto& [name, bad] : cases) {
        SCOPED_TRACE(name);
        ParsedDay parsed(Lines({"15.05.2008 00:00;1", "15.05.2008 00:01;2", bad}));
        const TSeriesPoints& t1 = parsed.Points(T1);
        // EXPECT_GE allows the garbage to form further lines or points; only the two records
        // before it are checked.
        EXPECT_GE(t1.Count(), 2u);
        // Skips the index checks after a failed count, which would read out of range.
        if (t1.Count() < 2)
            continue;
        EXPECT_NEAR(t1.X(0), may15, 1e-9);
        EXPECT_FLOAT_EQ(t1.Y(0), 1);
        EXPECT_NEAR(t1.X(1), may15 + minute, 1e-9);
        EXPECT_FLOAT_EQ(t1.Y(1), 2);
        EXPECT_EQ(parsed.day->EndDate, may15 + 1);
    }
}

// --- Numbers and dates ---

TEST(Conversion, Numbers)
{
    struct Case
    {
        const char* text;
        bool valid;
        double value;
    };
    // Comma decimals, signs, surrounding spaces and exponents read; a point, a second comma,
    // "nan", an incomplete exponent and trailing letters fail; 3.4e38 reads but 1e39 and −3.5e38
    // do not, since they are beyond single precision.
    for (const Case& c :
         {Case{"23,5", true, 23.5}, Case{"-0,25", true, -0.25}, Case{"+7", true, 7}, Case{" 12 ", true, 12},
          Case{"1,5E3", true, 1500}, Case{",5", true, 0.5}, Case{"1234567890123456789", true, 1234567890123456789.0},
          Case{"23.5", false, 0}, Case{"1,2,3", false, 0}, Case{"", false, 0}, Case{"-", false, 0},
          Case{"nan", false, 0}, Case{"1e999", false, 0}, Case{"1,5e", false, 0}, Case{"12a", false, 0},
          Case{"3,4e38", true, 3.4e38}, Case{"1e39", false, 0}, Case{"-3,5e38", false, 0}}) {
        // Presetting −1 shows when a valid text leaves the value unchanged.
        double value = -1;
        EXPECT_EQ(TryReadNumber(c.text, value), c.valid) << c.text;
        if (c.valid) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(Conversion, Timestamps)
{
    TDateTime value;
    EXPECT_TRUE(TryReadDateTime("15.05.2008 00:05", tsDayFirst, value));
    // "15.05.08" and "15.05.2008" give the same day, so a two-digit year 08 reads as 2008.
    EXPECT_DOUBLE_EQ(value, may15 + 5 * minute);
    EXPECT_TRUE(TryReadDateTime("2008-05-15 23:59:30", tsYearFirst, value));
    // 23:59:30 is 86370 seconds, divided by 86400 to give the fraction of a day.
    EXPECT_DOUBLE_EQ(value, may15 + (23 * 3600 + 59 * 60 + 30) / 86400.0);
    EXPECT_TRUE(TryReadDateTime("15.05.08 00:05", tsDayFirst, value));
    EXPECT_DOUBLE_EQ(value, may15 + 5 * minute);
    EXPECT_TRUE(TryReadDate("29.02.2008", tsDayFirst, value));
    // Failures include the wrong style, 29 February in a non-leap year, hour 24, minute 60,
    // trailing text, slashes, empty text and a missing minute.
    for (const char* bad : {"2008-05-15 00:05", "29.02.2009", "15.05.2008 24:00", "15.05.2008 00:60", "15.05.2008x",
                            "15/05/2008", "", "15.05.2008 00"})
        EXPECT_FALSE(TryReadDateTime(bad, tsDayFirst, value)) << bad;
}

// The reader takes a shortcut for a record of the date before it; it reads every text as the full rules do.
TEST(Conversion, TimestampReaderReadsAsTheFullRules)
{
    // Includes a one-digit hour, doubled and trailing spaces, seconds, a date without time, a
    // leading space, a wrong separator, a year-first text, the following day and texts of the same
    // day.
    const char* texts[] = {"15.05.2008 00:05",  "15.05.2008 23:59", "15.05.2008 24:00",
                           "15.05.2008 00:60",  "15.05.2008 7:05",  "15.05.2008  00:06",
                           "15.05.2008 00:07 ", "15.05.2008 0a:00", "15.05.2008 00:08:30",
                           "15.05.2008",        "15.05.2008 ",      " 15.05.2008 00:09",
                           "15.05.2008x00:10",  "2008-05-15 00:05", "16.05.2008 00:00",
                           "16.05.2008 12:34",  "15.05.2008 12:34", ""};
    for (const TTimestampStyle style : {tsDayFirst, tsYearFirst}) {
        // One reader per style, so its memory of the last date carries over from text to text in
        // order.
        TTimestampReader reader;
        // Each text twice: once after another date, once after its own.
        for (const char* text : texts) {
            for (int time = 0; time < 2; ++time) {
                SCOPED_TRACE(text);
                // Both start at −1, so the values must also agree when a read fails.
                TDateTime read = -1, expected = -1;
                EXPECT_EQ(reader.Read(text, style, read), TryReadDateTime(text, style, expected));
                EXPECT_EQ(read, expected);
            }
        }
    }
}

TEST(DateTime, DayCountsHaveNoTimeZone)
{
    // Day 0 is 30 December 1899 and 1 January 1970 is day 25569, with no time-zone shift.
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1970, 1, 1), 25569);
    EXPECT_EQ(EncodeDate(2008, 5, 15), 39583);
    // DecodeDate drops the fraction, so .99 of a day still gives the 15th.
    const TDate date = DecodeDate(39583.99);
    EXPECT_EQ(date.Year, 2008);
    EXPECT_EQ(date.Month, 5);
    EXPECT_EQ(date.Day, 15);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    // 2100 is divisible by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    // Half a day after day 25569 (1 January 1970) is 0.5 × 86400 = 43200 seconds.
    EXPECT_EQ(ToChartKey(25569.5), 43200);
}

} // namespace
