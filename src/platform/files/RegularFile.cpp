/*
 * Opens a file for reading only after checking its open descriptor, so that what is read is the
 * very file that was checked. Writes a file by filling a randomly named new file beside it and
 * renaming that over the target. Links are resolved first, so that a link stays and the file it
 * leads to is replaced. A replaced file's permission bits are copied to the new one before any
 * data goes in.
 */
#include "RegularFile.h"

#include "SystemPath.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TOpening OpenRegularFile(const QString& path, QFile& file)
{
    // Without blocking: opening a pipe for reading waits for a writer otherwise.
    const int descriptor = ::open(PathToSystem(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT || errno == ENOTDIR ? TOpening::Missing : TOpening::Refused;
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return TOpening::Refused;
    }
    return TOpening::Opened;
}

TWriting WriteWholeFile(const QString& path, QByteArrayView bytes)
{
    QByteArray target = PathToSystem(path);
    // A path that does not exist yet cannot be resolved and is used as given.
    if (const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(target.constData(), nullptr), std::free);
        resolved)
        target = resolved.get();
    struct stat replaced;
    const bool replacing = ::stat(target.constData(), &replaced) == 0;
    if (replacing && !S_ISREG(replaced.st_mode))
        return TWriting::NotCreated;

    QByteArray temporary;
    int descriptor = -1;
    // Each name is the target, a dot and a random number in base 36; only a name already taken
    // (EEXIST) leads to another of up to 100 tries.
    for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
        temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // 0666 less the umask, as any new file; O_EXCL never takes another's file.
        descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            return TWriting::NotCreated;
    }
    if (descriptor < 0)
        return TWriting::NotCreated;

    // A failed fchmod counts as an incomplete write, so the new file never takes the target's
    // place with other permissions.
    bool whole = !replacing || ::fchmod(descriptor, replaced.st_mode & 07777) == 0;
    for (qsizetype done = 0; whole && done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            whole = false;
    }
    // A full disk may tell only now.
    whole = ::fsync(descriptor) == 0 && whole;
    whole = ::close(descriptor) == 0 && whole;
    // rename replaces the target in one step; on any failure the temporary file is removed and the
    // target is left as it was.
    if (!whole || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return TWriting::Incomplete;
    }
    return TWriting::Written;
}
