// hpc-calc: the batch calculator. Runs the calculation of each project file as
// the program's window would after opening it and pressing "Calcola".

#include <clocale>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/ActionsOption.h"
#include "cli/Batch.h"
#include "cli/DesignPoint.h"
#include "cli/OrderedWorkers.h"
#include "cli/ProcessControl.h"
#include "cli/TemporaryFolder.h"
#include "session/DataFolder.h"
#include "session/LanguageFile.h"

namespace {

const char* kUsage =
    "usage: hpc-calc [--json] [--separator , | .] [--language 0..3] [--domain-dir DIR]\n"
    "               [--design-point N,M] [--size-jacket N,M[,V]] [--actions FILE] [--jobs N] FILE...\n"
    "       hpc-calc --help | --version\n"
    "  FILE          a beam/column (.hpc) or floor (.hpcf) project\n"
    "  --json        one JSON object per file, one per line\n"
    "  --separator   decimal separator of the number format (default: the user's locale)\n"
    "  --language    0 none, 1 Italian, 2 Spanish, 3 English (default: the remembered language)\n"
    "  --domain-dir  folder for the domain files SdF.txt and SdP.txt, shared with the program under a lock\n"
    "                (default: none; the files are not written, their rows are in the JSON line)\n"
    "  --design-point  N [kN], M [kNm] with a point as decimal separator: safety factor of the\n"
    "                point against each domain of a column (lambda >= 1: inside)\n"
    "  --size-jacket   N [kN], M [kNm] and optionally V [kN], as above: the thinnest jacket\n"
    "                (10 to 150 mm) that carries them, for each beam or column\n"
    "  --actions FILE  a CSV/TSV table of design actions (name, N [kN], M [kNm][, V [kN]]; ; , or tab;\n"
    "                decimal comma or point): each checked (column: lambda on each domain; beam:\n"
    "                |M|/MRd, |V|/VRd), with the governing one; --size-jacket --actions FILE:\n"
    "                the thinnest jacket that carries them all\n"
    "  --jobs N      projects calculated by N worker threads (default 1; 0: one per core), the\n"
    "                output in input order and the same as with one; with --domain-dir the\n"
    "                projects are calculated one after another, as the shared files require\n"
    "Exit status (the worst over all files): 0 calculated; 1 unreadable file, bad usage\n"
    "  or output that could not be written; 2 input check failed; 3 calculation not\n"
    "  completed (a run-time error cut it short, or a domain file could not be deleted or\n"
    "  written); 4 calculated, but an action of --actions is not carried (ranked between\n"
    "  2 and 0); 130 or 143 stopped by SIGINT or SIGTERM between two projects.\n";

char localeSeparator()
{
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    const char sep = point && *point == ',' ? ',' : '.';
    std::setlocale(LC_NUMERIC, "C");
    return sep;
}

constexpr unsigned kMostJobs = 1024;

struct Arguments {
    hpc::cli::BatchOptions options;
    unsigned jobs = 1; // worker threads; 0: one per core
    std::vector<std::string> files;
    bool languageGiven = false;
    bool help = false; // -h or --help: the usage on standard output, exit 0
};

// An option's value, or why it is refused.
using Refusal = std::string;

std::optional<Refusal> takeOption(const std::string& option, const std::string& value, Arguments& args)
{
    if (option == "--separator") {
        if (value != "," && value != ".") return "--separator \"" + value + "\": expected , or .";
        args.options.decimalSeparator = value[0];
    } else if (option == "--language") {
        if (value.size() != 1 || value[0] < '0' || value[0] > '3')
            return "--language \"" + value + "\": expected 0, 1, 2 or 3";
        args.options.language = static_cast<std::int16_t>(value[0] - '0');
        args.languageGiven = true;
    } else if (option == "--domain-dir") {
        // Not the current folder by accident.
        if (value.empty()) return std::string("--domain-dir \"\": the folder name is empty");
        args.options.domainDir = value;
    } else if (option == "--jobs") {
        // Plain decimal digits only: no sign, no spaces, no exponent.
        const bool digits =
            !value.empty() && value.size() <= 4 && value.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoul(value) > kMostJobs)
            return "--jobs \"" + value + "\": expected a whole number from 0 to " + std::to_string(kMostJobs) +
                   " (0: one per core)";
        args.jobs = static_cast<unsigned>(std::stoul(value));
    } else if (option == "--design-point") {
        args.options.designPoint = hpc::cli::parseDesignPoint(value);
        if (!args.options.designPoint) return hpc::cli::refusedActionsText(option, value);
    } else {
        args.options.sizeJacket = hpc::cli::parseSizingActions(value);
        if (!args.options.sizeJacket) return hpc::cli::refusedActionsText(option, value);
    }
    return std::nullopt;
}

bool takesValue(const std::string& option)
{
    for (const char* known : {"--separator", "--language", "--domain-dir", "--design-point", "--size-jacket", "--jobs"})
        if (option == known) return true;
    return false;
}

// Nothing when understood; otherwise why not (empty: no file given, the usage says it).
std::optional<Refusal> parseArguments(int argc, char** argv, Arguments& args)
{
    args.options.decimalSeparator = localeSeparator();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (Refusal refusal; hpc::cli::takeActionsOption(argc, argv, i, args.options, refusal)) {
            if (!refusal.empty()) return refusal;
            continue;
        }
        if (a == "--json") {
            args.options.json = true;
        } else if (takesValue(a)) {
            if (i + 1 >= argc) return a + ": a value must follow";
            if (auto refused = takeOption(a, argv[++i], args)) return refused;
        } else if (a == "-h" || a == "--help") {
            args.help = true;
            return std::nullopt;
        } else if (a.rfind("--", 0) == 0) {
            return "unknown option " + a;
        } else {
            args.files.push_back(a);
        }
    }
    if (args.files.empty()) return Refusal{};
    return std::nullopt;
}

// Closes standard output: a failure to write it turns the status into 1.
int finish(hpc::cli::StandardOutput& out, int status)
{
    if (out.close()) return status;
    hpc::cli::writeError(std::string("hpc-calc: ") + out.failure() + "\n");
    return hpc::cli::Unreadable;
}

// The language the program remembers; 0 when none was chosen or the file is unreadable.
std::int16_t rememberedLanguage(const std::filesystem::path& folder)
{
    try {
        const std::int16_t language = hpc::readLanguageFile(folder / hpc::kLanguageFileName);
        return language >= 0 && language <= 3 ? language : 0;
    } catch (const runtime::RuntimeError&) {
        return 0;
    }
}

// --help and --version answer alone, on standard output, with exit status 0
// (1 when it cannot be written).
std::optional<int> answeredInformationRequest(int argc, char** argv, hpc::cli::StandardOutput& out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a != "-h" && a != "--help" && a != "--version") continue;
        if (a == "--version")
            out.write(std::string("hpc-calc ") + HPC_VERSION + "\n");
        else
            out.write(kUsage);
        return finish(out, hpc::cli::Calculated);
    }
    return std::nullopt;
}

// Where the domain files go: the user's folder, or a private one removed at exit.
std::optional<hpc::cli::TemporaryFolder> prepareDomainFolder(hpc::cli::BatchOptions& options, bool& ready)
{
    ready = true;
    if (!options.domainDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.domainDir, ec);
        return std::nullopt;
    }
    std::string why;
    std::optional<hpc::cli::TemporaryFolder> privateFolder = hpc::cli::TemporaryFolder::create(why);
    if (!privateFolder) {
        hpc::cli::writeError("hpc-calc: no folder for the domain files: " + why + "\n");
        ready = false;
        return std::nullopt;
    }
    options.domainDir = privateFolder->path();
    // Removed at exit and open to nobody else: the domain rows come from the
    // texts kept in memory, and the files are not written at all.
    options.domainFilesShared = false;
    return privateFolder;
}

// Runs the projects until all are reported in input order, standard output
// fails or a signal asks to stop; a project whose report is not yet written
// when the signal comes is dropped whole. With --jobs the projects are
// calculated by worker threads; with a shared domain folder one after another,
// so that the files left there are those of the last project, as in a run
// without workers.
hpc::cli::ExitStatus runBatch(const Arguments& args, hpc::cli::StandardOutput& out)
{
    hpc::cli::ExitStatus worst = hpc::cli::Calculated;
    const unsigned workers = args.options.domainFilesShared ? 1 : hpc::cli::workerCount(args.jobs);
    const bool separateReports = !args.options.json && args.files.size() > 1;
    hpc::cli::runInInputOrder(
        args.files, workers, [&](const std::string& file) { return hpc::cli::runProjectFile(file, args.options); },
        [&](hpc::cli::FileReport& report) {
            if (separateReports) report.text += "\n";
            if (report.status == hpc::cli::Unreadable) {
                hpc::cli::writeError(report.text);
            } else if (!out.write(report.text)) {
                worst = hpc::cli::Unreadable;
                return hpc::cli::Continue::No;
            }
            worst = hpc::cli::worstStatus(worst, report.status);
            return hpc::cli::Continue::Yes;
        },
        [] { return hpc::cli::interruptingSignal() != 0; });
    return worst;
}

} // namespace

int main(int argc, char** argv)
{
    hpc::cli::StandardOutput out;
    hpc::cli::catchInterruptions();
    if (const auto answered = answeredInformationRequest(argc, argv, out)) return *answered;
    Arguments args;
    if (const auto refused = parseArguments(argc, argv, args)) {
        hpc::cli::writeError(refused->empty() ? std::string(kUsage)
                                              : "hpc-calc: " + *refused + "\n(hpc-calc --help gives the usage)\n");
        return hpc::cli::Unreadable;
    }
    if (!args.languageGiven) args.options.language = rememberedLanguage(hpc::defaultDataFolder());
    bool ready = false;
    const std::optional<hpc::cli::TemporaryFolder> privateFolder = prepareDomainFolder(args.options, ready);
    if (!ready) return hpc::cli::Unreadable;
    const hpc::cli::ExitStatus worst = runBatch(args, out);
    if (const int signal = hpc::cli::interruptingSignal()) {
        out.close();
        hpc::cli::writeError("hpc-calc: stopped by signal " + std::to_string(signal) + "\n");
        return 128 + signal;
    }
    return finish(out, worst);
}
