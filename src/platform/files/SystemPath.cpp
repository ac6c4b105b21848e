/*
 * Turns file names between the system's bytes and QString so that every name comes back as the
 * same bytes. Valid UTF-8 is decoded as usual, and each other byte becomes a single unit from
 * U+DC80 to U+DCFF, which PathToSystem turns back into that byte. On top of this sit DisplayPath,
 * which reads those bytes as Windows-1252 for showing, and PathFromShown, which finds the real
 * entry behind a shown name. The file functions pass the system only the bytes that PathToSystem
 * makes and hand back names made by PathFromSystem.
 */
#include "SystemPath.h"

#include "TextCodec.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A byte from 0x80 to 0xFF becomes EscapedByte plus the byte; bytes below 0x80 are always valid
// UTF-8 and are never escaped.
constexpr char16_t EscapedByte = 0xDC00;

// The length of the valid UTF-8 character at the start of `bytes`, 0 if there is none there.
qsizetype characterLength(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const auto continuation = [&](qsizetype i) { return i < bytes.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms, so they count as invalid. Example: C3 A9 gives 2,
    // while C3 alone or C3 41 gives 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2))
            return 0;
        // Neither overlong nor a surrogate, which UTF-8 does not encode.
        const bool valid = (lead != 0xE0 || byte(1) >= 0xA0) && (lead != 0xED || byte(1) < 0xA0);
        return valid ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3))
            return 0;
        // After F0 the second byte must be at least 90, or the form is overlong; after F4 it must
        // be below 90, to stay within U+10FFFF.
        const bool valid = (lead != 0xF0 || byte(1) >= 0x90) && (lead != 0xF4 || byte(1) < 0x90);
        return valid ? 4 : 0;
    }
    return 0;
}

// Whether the unit at `i` stands for a single byte; the second half of a character beyond U+FFFF may lie in the same
// range, after its first half.
bool isEscapedByte(QStringView path, qsizetype i)
{
    const char16_t unit = path[i].unicode();
    // Example: U+DCE9 on its own is the byte E9, but right after a high surrogate it is the low
    // half of a pair.
    return unit >= EscapedByte + 0x80 && unit <= EscapedByte + 0xFF && (i == 0 || !path[i - 1].isHighSurrogate());
}

} // namespace

QString PathFromSystem(QByteArrayView bytes)
{
    QString path;
    qsizetype run = 0; // where the valid UTF-8 not yet decoded begins
    for (qsizetype i = 0; i < bytes.size();) {
        // Valid characters are only stepped over, so that a whole run is decoded in one call.
        if (const qsizetype length = characterLength(bytes.sliced(i)); length > 0) {
            i += length;
            continue;
        }
        // A byte that starts no valid character ends the run; the run is decoded, and then the
        // byte becomes its own unit. Example: the bytes 63 61 66 E9 give "caf" followed by U+DCE9.
        path += QString::fromUtf8(bytes.sliced(run, i - run));
        path += QChar(char16_t(EscapedByte + static_cast<unsigned char>(bytes[i])));
        run = ++i;
    }
    return path + QString::fromUtf8(bytes.sliced(run));
}

QByteArray PathToSystem(QStringView path)
{
    QByteArray bytes;
    qsizetype run = 0; // where the characters not yet encoded begin
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isEscapedByte(path, i))
            continue;
        bytes += path.sliced(run, i - run).toUtf8();
        // The unit minus EscapedByte is the original byte: U+DCE9 goes back to E9, after the
        // preceding characters are encoded as UTF-8.
        bytes += char(path[i].unicode() - EscapedByte);
        run = i + 1;
    }
    return bytes + path.sliced(run).toUtf8();
}

QString DisplayPath(QStringView path)
{
    QString shown;
    shown.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isEscapedByte(path, i)) {
            const char byte = char(path[i].unicode() - EscapedByte);
            // Each escaped byte is shown as its Windows-1252 character, so E9 reads as é; every
            // other unit is kept as it is.
            shown += DecodeWindows1252(QByteArrayView(&byte, 1));
        } else {
            shown += path[i];
        }
    }
    return shown;
}

QString ChildPath(const QString& folder, const QString& name)
{
    // Keeps the root "/" from gaining a second slash.
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString PathFromShown(const QString& shown)
{
    QString path;
    // Each part is looked up inside the path built so far, so a folder found by its shown name is
    // entered by its real name before the next part is resolved.
    const QStringList parts = shown.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            path += u'/';
        const QString& part = parts[i];
        // The first part of a relative path is looked for in the working folder.
        const QString folder = path.isEmpty() ? QStringLiteral(".") : path;
        // Empty parts (from a leading or doubled slash), "." and "..", and parts that exist as
        // typed are kept unchanged.
        if (part.isEmpty() || part == u"." || part == u".." || PathExists(ChildPath(folder, part))) {
            path += part;
            continue;
        }
        const QStringList names = FolderEntries(folder);
        const auto entry =
            std::find_if(names.begin(), names.end(), [&](const QString& name) { return DisplayPath(name) == part; });
        // When no entry is shown as the part, the part stays as typed; when several are shown
        // alike, the first in listing order is taken.
        path += entry == names.end() ? part : *entry;
    }
    return path;
}

QStringList ArgumentsFromSystem(int argc, const char* const argv[])
{
    QStringList arguments;
    // argv[0], the program's own name, is left out.
    for (int i = 1; i < argc; ++i)
        arguments << PathFromSystem(argv[i]);
    return arguments;
}

bool IsRegularFile(const QString& path)
{
    struct stat status;
    return ::stat(PathToSystem(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFolder(const QString& path)
{
    struct stat status;
    return ::stat(PathToSystem(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

QStringList FolderEntries(const QString& folder)
{
    QStringList names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(PathToSystem(folder).constData()), ::closedir);
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing.get())) {
        // readdir lists "." and "..", which callers never want.
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << PathFromSystem(entry->d_name);
    }
    return names;
}

QList<TFolderEntry> FolderListing(const QString& folder)
{
    QList<TFolderEntry> entries;
    for (const QString& name : FolderEntries(folder)) {
        struct stat status;
        if (::stat(PathToSystem(ChildPath(folder, name)).constData(), &status) != 0)
            continue; // a broken link, or gone since it was listed
        entries.append({name, S_ISDIR(status.st_mode), qint64(status.st_size),
                        QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec)});
    }
    return entries;
}

QString WorkingFolder()
{
    // getcwd with a null buffer and a size of 0 allocates a buffer of its own, which is freed
    // here; on failure the path is empty.
    const std::unique_ptr<char, void (*)(void*)> folder(::getcwd(nullptr, 0), std::free);
    return folder ? PathFromSystem(folder.get()) : QString();
}

bool IsWritableFolder(const QString& folder)
{
    return IsFolder(folder) && ::access(PathToSystem(folder).constData(), W_OK) == 0;
}

bool PathExists(const QString& path)
{
    struct stat status;
    return ::stat(PathToSystem(path).constData(), &status) == 0;
}

bool MakeFolder(const QString& path)
{
    // The new folder gets 0777 less the umask.
    return ::mkdir(PathToSystem(path).constData(), 0777) == 0;
}

bool RenameWithoutReplacing(const QString& from, const QString& to)
{
    // rename on its own would replace an existing `to`, so the absence of `to` is checked first.
    return !PathExists(to) && ::rename(PathToSystem(from).constData(), PathToSystem(to).constData()) == 0;
}
