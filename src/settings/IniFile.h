// INI text read and written line by line, so that whatever the program does not know survives a save.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

/// An INI file held in memory: sections in square brackets, one "key=value" line per value.
/// Comments, blank lines, unknown keys and sections and the order of all lines are kept; a written key
/// replaces its line in place or is added at the end of its section, a missing section at the end of the text.
/// Section and key names compare without regard to letter case, and the first of duplicates counts.
class TIniFile
{
public:
    /// Parses the content of an INI file: UTF-8, or Windows-1252 when the bytes are not valid UTF-8.
    explicit TIniFile(QByteArrayView content = {});

    /// The whole text as UTF-8, with the line break the parsed content used.
    QByteArray ToUtf8() const;

    /// The value without surrounding blanks or one pair of enclosing quotes, cut to 2047 characters.
    QString ReadString(QStringView section, QStringView key, const QString& defaultValue) const;
    /// A decimal value, or hexadecimal after "0x"; the default when missing or not a 32-bit integer.
    std::int32_t ReadInteger(QStringView section, QStringView key, std::int32_t defaultValue) const;
    /// An integer value; anything but 0 is true.
    bool ReadBool(QStringView section, QStringView key, bool defaultValue) const;

    void WriteString(QStringView section, QStringView key, const QString& value);
    void WriteInteger(QStringView section, QStringView key, std::int32_t value);
    void WriteBool(QStringView section, QStringView key, bool value);

private:
    struct TSection
    {
        qsizetype header; ///< index of the "[name]" line
        qsizetype end;    ///< index of the next section's header, or the line count
    };

    std::optional<TSection> findSection(QStringView section) const;
    std::optional<qsizetype> findKey(TSection range, QStringView key) const;
    std::optional<QString> value(QStringView section, QStringView key) const;

    QStringList lines;
    QString lineBreak;
};
