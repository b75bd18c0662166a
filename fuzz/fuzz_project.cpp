// Fuzz target: arbitrary bytes as a beam/column or floor project file, opened and
// calculated as the window would. Never a crash, a hang, or a non-finite number
// in the record or on display.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cli/Batch.h"

namespace {

std::filesystem::path workFolder()
{
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("hpc-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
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
}

void runAs(const char* fileName, const std::uint8_t* data, std::size_t size)
{
    // Separator and language vary with the input so that both number formats and
    // every language path are exercised.
    hpc::cli::BatchOptions options;
    options.json = true;
    options.decimalSeparator = (size & 1) ? '.' : ',';
    options.lingua = static_cast<std::int16_t>((size >> 1) & 3);
    options.domainDir = ((size >> 3) & 1) ? blockedDomainFolder() : workFolder();
    const auto file = workFolder() / fileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
