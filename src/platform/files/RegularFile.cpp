#include "RegularFile.h"

#include "SystemPath.h"

#include <cerrno>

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
