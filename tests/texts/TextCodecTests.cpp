/*
 * Checks two decoders: Windows-1252 for every byte, and UTF-8 that falls back to Windows-1252 when
 * the bytes are not valid UTF-8, with or without a byte order mark.
 */
#include "TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, Windows1252DecodesEveryByte)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = DecodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x41], u'A');
    EXPECT_EQ(text[0x80], u'€');
    EXPECT_EQ(text[0x8A], u'Š');
    EXPECT_EQ(text[0x92], u'’');
    EXPECT_EQ(text[0x9F], u'Ÿ');
    // 0x81 has no Windows-1252 character and comes out as the same code point.
    EXPECT_EQ(text[0x81], QChar(0x81));
    EXPECT_EQ(text[0xB0], u'°');
    EXPECT_EQ(text[0xE4], u'ä');
    EXPECT_EQ(text[0xFF], u'ÿ');
}

TEST(TextCodec, Utf8WithOrWithoutByteOrderMark)
{
    // The literal is split after \xB0 because the C that follows is a hex digit and would join the
    // escape.
    EXPECT_EQ(DecodeUtf8OrWindows1252("T1[\xC2\xB0"
                                      "C]"),
              u"T1[°C]");
    EXPECT_EQ(DecodeUtf8OrWindows1252("\xEF\xBB\xBFT1[\xC2\xB0"
                                      "C]"),
              u"T1[°C]");
}

TEST(TextCodec, InvalidUtf8FallsBackToWindows1252)
{
    // A lone 0xB0, like 0xFC and 0x80 below, is not valid UTF-8, so the whole text is decoded as
    // Windows-1252.
    EXPECT_EQ(DecodeUtf8OrWindows1252("T1[\xB0"
                                      "C]"),
              u"T1[°C]");
    EXPECT_EQ(DecodeUtf8OrWindows1252("M\xFC"
                                      "nchen \x80"),
              u"München €");
}

} // namespace
