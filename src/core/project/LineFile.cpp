#include "project/LineFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <mutex>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hpc {

namespace {

std::string refusalText(FileRefused::Reason reason)
{
    return reason == FileRefused::NotRegularFile ? "Not a regular file" : "File too large";
}

// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; false when the close reported an error (data not written).
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// One random source for the whole process: temporary names need not be
// unpredictable, only distinct from those of other processes writing the same
// folder (O_EXCL catches the rare clash).
std::uint64_t nextTemporaryNumber()
{
    static std::mutex mutex;
    static std::mt19937_64 generator{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                     static_cast<std::uint64_t>(::getpid())};
    const std::lock_guard<std::mutex> lock(mutex);
    return generator();
}

// A symbolic link is followed to the file it names, so that saving replaces
// that file and leaves the link in place.
fs::path followLinks(fs::path target)
{
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec)) return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) runtime::raise(fileErrorNumber(ec.value()));
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    runtime::raise(runtime::PathFileAccessError); // a loop of links
}

// Creates a new temporary file beside the target; returns its descriptor.
int createTemporarySibling(const fs::path& target, fs::path& temp)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target.parent_path() / (target.filename().string() + ".tmp" + std::to_string(nextTemporaryNumber()));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void flushFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "File not found" in an existing folder, otherwise the error of the errno
// ("Path not found" for a missing folder, "Permission denied"...).
int missingFileError(const fs::path& file, int err)
{
    std::error_code ec;
    if (err == ENOENT && fs::is_directory(file.parent_path().empty() ? "." : file.parent_path(), ec))
        return runtime::FileNotFound;
    return fileErrorNumber(err);
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The last component of an entry's path, without copying it.
std::string_view fileNameOf(const fs::path& entry)
{
    const std::string_view path = entry.native();
    return path.substr(path.rfind('/') + 1);
}

} // namespace

FileRefused::FileRefused(Reason reason)
    : runtime::RuntimeError(runtime::PathFileAccessError, refusalText(reason)), reason_(reason)
{
}

int fileErrorNumber(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return runtime::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return runtime::PermissionDenied;
    case ENOSPC:
    case EDQUOT: return runtime::DiskFull;
    default: return runtime::PathFileAccessError;
    }
}

void writeFileAtomically(const fs::path& requested, std::string_view bytes, Durability durability)
{
    const fs::path target = followLinks(requested);
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    fs::path temp;
    Descriptor file(createTemporarySibling(target, temp));
    if (file.get() < 0) runtime::raise(fileErrorNumber(errno));
    int failure = 0;
    // The replaced file's permissions stay (a project kept private stays private).
    if (replacing && ::fchmod(file.get(), existing.st_mode & 07777) != 0) failure = errno;
    if (!failure && !writeAll(file.get(), bytes)) failure = errno;
    if (!failure && durability == Durability::Flushed && ::fsync(file.get()) != 0) failure = errno;
    if (!file.close() && !failure) failure = errno;
    if (!failure && ::rename(temp.c_str(), target.c_str()) != 0) failure = errno;
    if (failure) {
        ::unlink(temp.c_str());
        runtime::raise(fileErrorNumber(failure));
    }
    if (durability == Durability::Flushed) flushFolder(target.parent_path());
}

void writeLinesAtomically(const fs::path& target, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) bytes.append(line).append("\r\n");
    writeFileAtomically(target, bytes, Durability::Flushed);
}

std::string readSmallFile(const fs::path& file, std::size_t maxBytes)
{
    // Non-blocking: opening a pipe without a writer must not wait for one.
    Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) runtime::raise(missingFileError(file, errno));
    struct stat info {};
    if (::fstat(in.get(), &info) != 0) runtime::raise(fileErrorNumber(errno));
    if (!S_ISREG(info.st_mode)) throw FileRefused(FileRefused::NotRegularFile);
    if (info.st_size > static_cast<off_t>(maxBytes)) throw FileRefused(FileRefused::TooLarge);
    // Room for the size fstat gave and one byte more, which tells a file that
    // grew since; a grown file is read on up to one byte more than allowed.
    const std::size_t limit = maxBytes + 1;
    std::string bytes(std::min(static_cast<std::size_t>(info.st_size) + 1, limit), '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (bytes.size() == limit) break;
            bytes.resize(limit);
        }
        const ssize_t got = ::read(in.get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) runtime::raise(fileErrorNumber(errno));
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > maxBytes) throw FileRefused(FileRefused::TooLarge);
    bytes.resize(size);
    return bytes;
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string> readLines(const fs::path& file) { return splitLines(readSmallFile(file)); }

void deleteFilesIgnoringCase(const fs::path& folder, std::span<const std::string_view> names, std::size_t& failedName)
{
    failedName = 0;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    fs::directory_iterator entries(folder, ec);
    if (ec) runtime::raise(fileErrorNumber(ec.value()));
    std::vector<std::pair<std::size_t, fs::directory_entry>> found; // index of the name, entry
    for (const auto& entry : entries)
        for (std::size_t i = 0; i < names.size(); ++i)
            if (equalIgnoringCase(fileNameOf(entry.path()), names[i])) found.emplace_back(i, entry);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, entry] : found) {
        failedName = name;
        std::error_code kind;
        if (entry.is_directory(kind)) runtime::raise(runtime::PathFileAccessError);
        if (::unlink(entry.path().c_str()) != 0 && errno != ENOENT) runtime::raise(fileErrorNumber(errno));
    }
}

std::optional<fs::path> findFileIgnoringCase(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (equalIgnoringCase(fileNameOf(entry.path()), name) && !entry.is_directory(ec)) return entry.path();
    return std::nullopt;
}

std::string trimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace hpc
