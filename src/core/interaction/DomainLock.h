#pragma once
// Advisory lock on a folder of domain files. Two processes may share one folder
// (the program and a batch run over the same data folder): each calculation
// deletes and rewrites "SdF.txt" and "SdP.txt" holding the lock exclusively, and
// a reader of the files holds it shared, so that a reader never sees one
// calculation's file beside another's, nor a file deleted under it.

#include <filesystem>
#include <optional>

namespace hpc {

// The lock file, created in the folder on first use and left there.
inline constexpr const char* kDomainLockFile = "domains.lock";

class DomainFolderLock {
public:
    enum Mode { Shared, Exclusive };

    // Waits until the lock is held. Where the lock file cannot be created or
    // opened (a read-only or missing folder) nothing is held: the file
    // operations that follow then report their own failure. A lock file that is
    // not a regular file (a symbolic link, a folder, a pipe) throws
    // runtime::RuntimeError naming it: it would lock nothing the others lock.
    DomainFolderLock(const std::filesystem::path& folder, Mode mode);
    ~DomainFolderLock();
    DomainFolderLock(const DomainFolderLock&) = delete;
    DomainFolderLock& operator=(const DomainFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Before a calculation whose domain files are shared: the folder locked for
// writing (held in `lock` until the calculation ends) and the previous
// calculation's "SdF.txt" and "SdP.txt" deleted. Nothing when they are not
// shared. Throws runtime::RuntimeError naming a file that could not be deleted.
// Removes the temporary files of domain-file writers ("SdF.txt.tmpN",
// "SdP.txt.tmpN") last written before `lockedAt`: called holding the lock
// exclusively, when no writer can be at work.
void removeStaleDomainTemporaryFiles(const std::filesystem::path& folder, std::filesystem::file_time_type lockedAt);

void lockAndClearDomainFiles(const std::filesystem::path& folder, bool shared, std::optional<DomainFolderLock>& lock);

} // namespace hpc
