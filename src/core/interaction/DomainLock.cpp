#include "interaction/DomainLock.h"

#include "interaction/DomainFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <string_view>

#include "runtime/RuntimeError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hpc {

namespace {

namespace fs = std::filesystem;

// A lock file that is a symbolic link, a folder or any other kind of file would
// lock nothing the other processes lock: refused, naming it.
[[noreturn]] void refuseLockFile(const fs::path& file)
{
    throw runtime::RuntimeError(runtime::PathFileAccessError,
                                runtime::RuntimeError(runtime::PathFileAccessError).description() + ": " +
                                    file.string() + " is not a regular file: the domain files cannot be locked");
}

int openLockFile(const fs::path& file)
{
    // A symbolic link is not followed: another process would lock the file it names.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    // An existing lock file in a folder the user may only read still locks.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO) refuseLockFile(file);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        refuseLockFile(file);
    }
    return fd;
}

bool isNumber(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// "SdF.txt.tmp123..." or "SdP.txt.tmp123...": the temporary file of a domain
// file's writer.
bool isDomainTemporaryFile(std::string_view name)
{
    for (std::string_view file : {std::string_view(kExistingDomainFile), std::string_view(kJacketedDomainFile)}) {
        const std::string prefix = std::string(file) + ".tmp";
        if (startsWithIgnoringCase(name, prefix) && isNumber(name.substr(prefix.size()))) return true;
    }
    return false;
}

} // namespace

void removeStaleDomainTemporaryFiles(const fs::path& folder, fs::file_time_type lockedAt)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        if (!isDomainTemporaryFile(entry.filename().string())) continue;
        std::error_code fileError;
        if (it->is_regular_file(fileError) && fs::last_write_time(entry, fileError) < lockedAt && !fileError)
            fs::remove(entry, fileError);
    }
}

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
    // Every writer of the shared files holds this lock: a temporary file already
    // there is the leftover of a writer that was killed.
    if (lock->held()) removeStaleDomainTemporaryFiles(folder, std::filesystem::file_time_type::clock::now());
    deleteDomainFiles(folder);
}

} // namespace hpc
