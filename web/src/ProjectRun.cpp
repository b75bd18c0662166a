// The batch calculation as the page and its Node test call it: the same entry
// point as hpc-calc, over a project file handed over as bytes. The file is
// written into the module's in-memory file system under its own name (only its
// last component, so a name cannot reach another folder), calculated with a
// private folder for the domain files, and removed again.

#include "ProjectRun.h"

#include <fstream>
#include <system_error>

#include "cli/DesignPoint.h"

namespace hpc::web {

namespace {

const std::filesystem::path kRunFolder = "/run"; // holds the project file alone, whatever its name
const std::filesystem::path kDomainFolder = "/run-domains";

// The file's own name, relative to the run folder as a name typed on hpc-calc's
// command line in the current folder, so the readable report shows it alike.
std::filesystem::path projectName(const std::string& fileName)
{
    std::filesystem::path name = std::filesystem::path(fileName).filename();
    if (name.empty() || name == "." || name == "..") name = "project";
    return name;
}

bool writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

RunOutcome runProject(const RunRequest& request)
{
    cli::BatchOptions options;
    options.json = request.json;
    options.decimalSeparator = request.decimalSeparator == '.' ? '.' : ',';
    options.language = request.language >= 0 && request.language <= 3 ? request.language : std::int16_t{0};
    if (!request.designPoint.empty()) {
        options.designPoint = cli::parseDesignPoint(request.designPoint);
        if (!options.designPoint) return {cli::Unreadable, "not a design point (N,M): " + request.designPoint + "\n"};
    }
    if (!request.sizeJacket.empty()) {
        options.sizeJacket = cli::parseSizingActions(request.sizeJacket);
        if (!options.sizeJacket) return {cli::Unreadable, "not design actions (N,M[,V]): " + request.sizeJacket + "\n"};
    }
    std::error_code ec;
    std::filesystem::remove_all(kRunFolder, ec);
    std::filesystem::create_directories(kRunFolder, ec);
    if (!ec) std::filesystem::create_directories(kDomainFolder, ec);
    if (!ec) std::filesystem::current_path(kRunFolder, ec);
    const std::filesystem::path file = projectName(request.fileName);
    if (ec || !writeBytes(file, request.bytes)) return {cli::Unreadable, file.string() + ": cannot be written\n"};
    // As hpc-calc without --domain-dir: a private folder, the files not written.
    options.domainDir = kDomainFolder;
    options.domainFilesShared = false;
    const cli::FileReport report = cli::runProjectFile(file, options);
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(kRunFolder, ec);
    return {report.status, report.text};
}

} // namespace hpc::web
