// INI text read and written line by line, so that whatever the program does not know survives a save.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

/// An INI file held in memory: sections in square brackets, one "key=value" line per value.
/// Comments, blank lines, unknown keys and sections and the order of all lines are kept; a written key
/// replaces its line in place or is added at the end of its section, a missing section at the end of the text.
/// Section and key names compare without regard to letter case, and the first of duplicates counts.
/// Every line that is not written keeps its bytes. Files written by hand mix encodings: each line is read as UTF-8
/// where it is valid UTF-8 and as Windows-1252 otherwise; a file with a UTF-16 byte order mark is UTF-16 throughout.
/// Written lines are UTF-16 in a UTF-16 file and UTF-8 in any other, file names with the bytes the system gave them.
class TIniFile
{
public:
    explicit TIniFile(QByteArrayView content = {});

    /// The whole file: the lines not written since they were parsed byte for byte as they were, byte order mark
    /// and line breaks included; new lines end with the line break the file mostly uses.
    QByteArray ToBytes() const;

    /// The value without surrounding blanks or one pair of enclosing quotes, cut to 2047 characters.
    QString ReadString(QStringView section, QStringView key, const QString& defaultValue) const;
    /// A file or folder name, read as ReadString reads a value unless the bytes of an 8-bit file, taken as the
    /// system's bytes of a name, name a file or folder that exists: a folder named in Latin-1 comes back as saved.
    QString ReadPath(QStringView section, QStringView key, const QString& defaultValue) const;
    /// A decimal value, or hexadecimal after "0x"; the default when missing or not a 32-bit integer.
    std::int32_t ReadInteger(QStringView section, QStringView key, std::int32_t defaultValue) const;
    /// An integer value; anything but 0 is true.
    bool ReadBool(QStringView section, QStringView key, bool defaultValue) const;
    bool HasKey(QStringView section, QStringView key) const;
    bool HasSection(QStringView section) const { return findSection(section).has_value(); }

    void WriteString(QStringView section, QStringView key, const QString& value);
    void WriteInteger(QStringView section, QStringView key, std::int32_t value);
    void WriteBool(QStringView section, QStringView key, bool value);

private:
    enum class TEncoding
    {
        EightBit,
        Utf16LittleEndian,
        Utf16BigEndian
    };
    enum class TKind : unsigned char
    {
        Other,
        Section,
        Key
    };
    struct TLine
    {
        QString Text;
        /// The encoded text, without the line break.
        QByteArray Bytes;
        /// The encoded line break; empty for a last line that has none.
        QByteArray Break;
        TKind Kind = TKind::Other;
        /// The section's or the key's name, case-folded, so that a lookup compares names and parses no line.
        QString Name;
    };
    /// The line of that text, with its kind and name.
    static TLine parsed(QString text, QByteArray bytes, QByteArray lineBreak);
    struct TSection
    {
        qsizetype header; ///< index of the "[name]" line
        qsizetype end;    ///< index of the next section's header, or the line count
    };

    std::optional<TSection> findSection(QStringView section) const;
    std::optional<qsizetype> findKey(TSection range, QStringView key) const;
    std::optional<qsizetype> findLine(QStringView section, QStringView key) const;
    std::optional<QString> value(QStringView section, QStringView key) const;
    QByteArray encoded(const QString& text) const;
    QString decoded(QByteArrayView bytes) const;
    void insertLine(qsizetype index, const QString& text);

    TEncoding encoding = TEncoding::EightBit;
    QByteArray byteOrderMark;
    QByteArray strayByte;
    QString lineBreak;
    QList<TLine> lines;
};
