/*
 * Writes each user-facing file to a hidden temporary beside its destination and then moves it into
 * place. A StagedFile is created, filled by write() or checked by written() after a library filled
 * it by path, and handed to publishUnderNewNames or publishReplacing, which call published() once
 * the content has moved so the destructor removes nothing. New names are claimed with link(),
 * which never replaces an existing name, or, where links are unsupported, by creating the name
 * exclusively and renaming over it.
 */
#include "app/shell/NewFiles.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hpcapp {

namespace fs = std::filesystem;

namespace {

std::uint64_t randomNumber()
{
    // Seeded once per process from the random device and the process id, so two processes started
    // together draw different suffixes.
    static std::mt19937_64 generator{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                     static_cast<std::uint64_t>(::getpid())};
    // Kept under a billion so the suffix is at most nine digits.
    return generator() % 1'000'000'000u;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        // A write interrupted before any byte was written is simply retried.
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            // A write that took nothing is a failure too; errno is set so the caller still has a
            // reason to report.
            if (done == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

// A file system without hard links answers link() with one of these.
bool linksUnsupported(int err) { return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK; }

// Claims `target` for the staged file: 0 when it now holds the file, EEXIST when
// the name is taken, another errno on failure.
int claim(const fs::path& staged, const fs::path& target)
{
    // link() fails with EEXIST instead of replacing a taken name, which is what makes the claim
    // atomic.
    if (::link(staged.c_str(), target.c_str()) == 0) {
        ::unlink(staged.c_str());
        return 0;
    }
    // EEXIST ends here and is returned to the caller, who then tries the next number.
    if (!linksUnsupported(errno)) return errno;
    // Reserve the name with an empty file of our own, then move the content over it.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::close(fd);
    // The empty file reserved above is the only thing rename() replaces here.
    if (::rename(staged.c_str(), target.c_str()) == 0) return 0;
    const int err = errno;
    ::unlink(target.c_str());
    return err;
}

// E.g. stem "Report", extension ".pdf": number 1 gives "Report.pdf", number 3 gives "Report
// (3).pdf".
fs::path numberedName(const fs::path& folder, const std::string& stem, int number, const std::string& extension)
{
    std::string name = stem;
    if (number >= 2) name.append(" (").append(std::to_string(number)).append(")");
    return folder / name.append(extension);
}

} // namespace

StagedFile::StagedFile(const fs::path& target)
{
    // A bare file name stages in the current folder, so the later move stays within one folder.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        name.append(target.filename().string()).append(".tmp").append(std::to_string(randomNumber()));
        path_ = folder / name;
        // Exclusive creation makes the name ours; EEXIST means a random clash and another suffix
        // is drawn, up to 100 times.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return;
        }
        if (errno != EEXIST) break;
    }
    error_ = std::strerror(errno);
    // With no path the destructor has nothing to remove and ok() reports the saved reason.
    path_.clear();
}

StagedFile::~StagedFile()
{
    if (!path_.empty()) ::unlink(path_.c_str());
}

bool StagedFile::write(std::string_view bytes)
{
    if (!ok()) return false;
    const int fd = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    // fsync() before close() so a published file is on disk, not only in the cache.
    bool done = fd >= 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once so close() cannot overwrite the reason of the first failure.
    int err = errno;
    // A failing close() is reported only when nothing failed before it.
    if (fd >= 0 && ::close(fd) != 0 && done) {
        done = false;
        err = errno;
    }
    if (!done) error_ = std::strerror(err);
    return done;
}

bool StagedFile::written()
{
    struct stat info {};
    // Only existence is checked; an unreadable or empty file still counts as written.
    if (ok() && ::stat(path_.c_str(), &info) != 0) error_ = std::strerror(errno);
    return ok();
}

std::variant<std::vector<fs::path>, std::string> publishUnderNewNames(const std::vector<StagedFile*>& files,
                                                                      const fs::path& folder, const std::string& stem,
                                                                      const std::vector<std::string>& extensions)
{
    // One unusable staged file stops the call before any name is claimed.
    for (const StagedFile* file : files)
        if (!file->ok()) return file->error();
    // Each file of a number takes extensions[i], so extensions must hold at least as many entries
    // as files.
    for (int number = 1; number < 10000; ++number) {
        std::vector<fs::path> claimed;
        int err = 0;
        for (std::size_t i = 0; i < files.size() && err == 0; ++i) {
            const fs::path target = numberedName(folder, stem, number, extensions[i]);
            err = claim(files[i]->path(), target);
            if (err == 0) claimed.push_back(target);
        }
        // published() only after every name is claimed, so a partial set is never left
        // unremovable.
        if (err == 0) {
            for (StagedFile* file : files) file->published();
            return claimed;
        }
        // Give back the names of this number: they belong together or not at all.
        for (std::size_t i = 0; i < claimed.size(); ++i) {
            ::rename(claimed[i].c_str(), files[i]->path().c_str());
        }
        // Any error other than a taken name stops the search; the files stay staged.
        if (err != EEXIST) return std::string(std::strerror(err));
    }
    // All 9999 numbers were taken.
    return std::string(std::strerror(EEXIST));
}

std::optional<std::string> publishReplacing(StagedFile& file, const fs::path& target)
{
    if (!file.ok()) return file.error();
    struct stat info {};
    // A folder at the target is refused with its own reason before rename() is tried.
    if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return std::string(std::strerror(EISDIR));
    // rename() replaces an existing file in one step; on failure the staged file remains and its
    // destructor removes it.
    if (::rename(file.path().c_str(), target.c_str()) != 0) return std::string(std::strerror(errno));
    file.published();
    return std::nullopt;
}

} // namespace hpcapp
