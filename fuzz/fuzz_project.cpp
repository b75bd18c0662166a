// Fuzz target: arbitrary bytes as a beam/column or floor project file, opened and
// calculated as the window would. Never a crash, a hang, or a non-finite number
// in the record or on display.
// Two modes. By default the whole input is the project. With HPC_FUZZ_ACTIONS set
// in the environment, an input whose first line starts with "@" runs the batch
// options too: the rest of that line is "DESIGN;SIZING", the texts of
// --design-point and --size-jacket (either may be empty), read by the options'
// own parsers; the project follows. (A sizing tries up to 141 calculations, so
// this mode runs far fewer inputs a second.)

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <csignal>
#include <string_view>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cli/Batch.h"
#include "cli/DesignPoint.h"

namespace {

constexpr std::string_view kFolderPrefix = "hpc-fuzz-";

// The folders of earlier runs whose process is gone (ended by a crash or a signal).
void removeLeftFolders(const std::filesystem::path& temporary)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(temporary, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + kFolderPrefix.size(), nullptr, 10);
        std::error_code removeError;
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(it->path(), removeError);
    }
}

const std::filesystem::path& workFolder();

void removeWorkFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(workFolder(), ec);
}

// This process's folder, removed at exit. Never destroyed: the exit handler
// that removes it may run after the static objects are gone.
const std::filesystem::path& workFolder()
{
    static const std::filesystem::path* folder = [] {
        const auto temporary = std::filesystem::temp_directory_path();
        removeLeftFolders(temporary);
        auto* f = new std::filesystem::path(temporary / (std::string(kFolderPrefix) + std::to_string(::getpid())));
        std::filesystem::create_directories(*f);
        std::atexit(removeWorkFolder);
        return f;
    }();
    return *folder;
}

// A domain folder where "SdF.txt" and "SdP.txt" are folders: every delete and
// write of a domain file fails there, which must stay that project's error.
std::filesystem::path blockedDomainFolder()
{
    static const std::filesystem::path folder = [] {
        const auto f = workFolder() / "blocked";
        for (const char* name : {"SdF.txt", "SdP.txt"}) std::filesystem::create_directories(f / name / "inside");
        return f;
    }();
    return folder;
}

bool hasNonFiniteText(const std::string& text)
{
    for (const char* bad : {"nan", "NaN", "inf", "Inf", "INF", "NAN"})
        if (text.find(bad) != std::string::npos) return true;
    return false;
}

void checkReport(const std::string& line)
{
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) std::abort(); // every report is one JSON object
    if (!j.contains("record")) return; // an unreadable file reports an error object instead
    for (const auto& [name, value] : j["record"].items())
        if (!value.is_number() || !std::isfinite(value.get<double>())) std::abort();
    for (const auto& [name, value] : j["display"].items())
        if (hasNonFiniteText(value.get<std::string>())) std::abort();
    // A design point's factors and a sizing's values are finite numbers or null.
    for (const char* part : {"design", "sizing"})
        if (j.contains(part) && hasNonFiniteText(j[part].dump())) std::abort();
}

// "@DESIGN;SIZING\n" at the start: the options it gives, and the project after it.
void takeActions(std::string_view& input, hpc::cli::BatchOptions& options)
{
    static const bool actionsMode = std::getenv("HPC_FUZZ_ACTIONS") != nullptr;
    if (!actionsMode || input.empty() || input.front() != '@') return;
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    const std::size_t split = line.find(';');
    options.designPoint = hpc::cli::parseDesignPoint(std::string(line.substr(0, split)));
    if (split != std::string_view::npos)
        options.sizeJacket = hpc::cli::parseSizingActions(std::string(line.substr(split + 1)));
}

void runAs(const char* fileName, const std::uint8_t* data, std::size_t size)
{
    // Separator and language vary with the input so that both number formats and
    // every language path are exercised.
    hpc::cli::BatchOptions options;
    std::string_view project(reinterpret_cast<const char*>(data), size);
    takeActions(project, options);
    options.json = true;
    options.decimalSeparator = (size & 1) ? '.' : ',';
    options.language = static_cast<std::int16_t>((size >> 1) & 3);
    options.domainDir = ((size >> 3) & 1) ? blockedDomainFolder() : workFolder();
    const auto file = workFolder() / fileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(project.data(), static_cast<std::streamsize>(project.size()));
    }
    checkReport(hpc::cli::runProjectFile(file, options).text);
}

} // namespace

// Every input is tried as a beam/column project and as a floor project.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    runAs("input.hpc", data, size);
    runAs("input.hpcf", data, size);
    return 0;
}
