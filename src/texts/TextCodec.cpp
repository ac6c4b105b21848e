/*
 * Turns file bytes into text. DecodeUtf8OrWindows1252 drops a leading byte order mark and tries a
 * stateless UTF-8 decode of the whole input. On any decoding error it decodes the same bytes again
 * as Windows-1252, so the mark is skipped on that path too.
 */
#include "TextCodec.h"

#include <QStringDecoder>

#include <array>

QString DecodeWindows1252(QByteArrayView bytes)
{
    // Only 0x80-0x9F differ from Latin-1.
    static constexpr std::array<char16_t, 32> high = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // Each byte yields exactly one UTF-16 unit, so the string is sized to the byte count and
    // filled through a raw pointer.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes) {
        // For example, byte 0x85 reads high[5], while byte 0xE9 lies outside 0x80-0x9F and passes
        // through as code 0xE9.
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? high[code - 0x80] : char16_t(code));
    }
    return text;
}

QString DecodeUtf8OrWindows1252(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeWindows1252(bytes);
}
