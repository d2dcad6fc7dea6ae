/*
 * Takes an exclusive lock on a file in the folder without waiting, and holds it as long as the
 * descriptor stays open.
 */
#include "util/folderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FolderLock::FolderLock(const Path& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const Path file = folder / fileName;
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A folder that has become read-only still has its lock.
    if (descriptor < 0)
        descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Only this error means that another holder exists; after other failures there is simply
        // no lock.
        isTakenElsewhere = errno == EWOULDBLOCK;
        ::close(descriptor);
        descriptor = -1;
    }
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        ::close(descriptor);
}
