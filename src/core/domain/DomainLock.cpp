#include "domain/DomainLock.h"

#include "domain/DomainFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hpc {

namespace {
int openLockFile(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    // An existing lock file in a folder the user may only read still locks.
    return fd >= 0 ? fd : ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}
} // namespace

DomainFolderLock::DomainFolderLock(const std::filesystem::path& folder, Mode mode)
    : fd_(openLockFile(folder / kDomainLockFile))
{
    if (fd_ < 0) return;
    int result = 0;
    do {
        result = ::flock(fd_, mode == Exclusive ? LOCK_EX : LOCK_SH);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

DomainFolderLock::~DomainFolderLock()
{
    if (fd_ >= 0) ::close(fd_); // closing the only descriptor releases the lock
}

void lockAndClearDomainFiles(const std::filesystem::path& folder, bool shared, std::optional<DomainFolderLock>& lock)
{
    if (!shared) return;
    lock.emplace(folder, DomainFolderLock::Exclusive);
    deleteDomainFiles(folder);
}

} // namespace hpc
