#include "project/LineFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#include "vb/VbError.h"

namespace fs = std::filesystem;

namespace hpc {

namespace {

int errorNumberFor(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return vb::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return vb::PermissionDenied;
    default: return vb::PathFileAccessError;
    }
}

fs::path temporarySibling(const fs::path& target)
{
    std::random_device rd;
    return target.parent_path() / (target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
}

std::string lowerCase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

void writeLinesAtomically(const fs::path& target, const std::vector<std::string>& lines)
{
    const fs::path temp = temporarySibling(target);
    errno = 0;
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) vb::raise(errorNumberFor(errno));
    bool ok = true;
    for (const std::string& line : lines) {
        ok = ok && std::fwrite(line.data(), 1, line.size(), f) == line.size();
        ok = ok && std::fwrite("\r\n", 1, 2, f) == 2;
    }
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) fs::rename(temp, target, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        vb::raise(vb::PathFileAccessError);
    }
}

std::vector<std::string> readLines(const fs::path& file)
{
    std::error_code ec;
    if (!fs::exists(file, ec)) vb::raise(vb::FileNotFound);
    if (fs::is_directory(file, ec)) vb::raise(vb::PathFileAccessError);
    std::ifstream in(file, std::ios::binary);
    if (!in) vb::raise(vb::PathFileAccessError);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (in.bad()) vb::raise(vb::PathFileAccessError);
    return lines;
}

void deleteFileIgnoringCase(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    const std::string wanted = lowerCase(name);
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (lowerCase(entry.path().filename().string()) != wanted) continue;
        std::error_code rm;
        fs::remove(entry.path(), rm);
        if (rm) vb::raise(vb::PermissionDenied);
    }
}

std::optional<fs::path> findFileIgnoringCase(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    const std::string wanted = lowerCase(name);
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (lowerCase(entry.path().filename().string()) == wanted && !entry.is_directory(ec)) return entry.path();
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
