// hpc-calc: the batch calculator. Runs the calculation of each project file as
// the program's window would after opening it and pressing "Calcola".

#include <clocale>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/ActionsOption.h"
#include "cli/Batch.h"
#include "cli/DesignPoint.h"
#include "cli/TemporaryFolder.h"
#include "shell/DataFolder.h"
#include "shell/LanguageFile.h"

namespace {

const char* kUsage =
    "usage: hpc-calc [--json] [--separator , | .] [--language 0..3] [--domain-dir DIR]\n"
    "               [--design-point N,M] [--size-jacket N,M[,V]] [--actions FILE] FILE...\n"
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
    "Exit status (the worst over all files): 0 calculated; 1 unreadable file or bad usage;\n"
    "  2 input check failed; 3 calculation not completed (a run-time error cut it short,\n"
    "  or a domain file could not be deleted or written); 4 calculated, but an action of\n"
    "  --actions is not carried (ranked between 2 and 0).\n";

char localeSeparator()
{
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    const char sep = point && *point == ',' ? ',' : '.';
    std::setlocale(LC_NUMERIC, "C");
    return sep;
}

struct Arguments {
    hpc::cli::BatchOptions options;
    std::vector<std::string> files;
    bool languageGiven = false;
    bool help = false; // -h or --help: the usage on standard output, exit 0
};

bool parseArguments(int argc, char** argv, Arguments& args)
{
    args.options.decimalSeparator = localeSeparator();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (bool valid = true; hpc::cli::takeActionsOption(argc, argv, i, args.options, valid, std::cerr)) {
            if (!valid) return false;
            continue;
        }
        if (a == "--json") {
            args.options.json = true;
        } else if (a == "--separator" && hasValue) {
            const std::string v = argv[++i];
            if (v != "," && v != ".") return false;
            args.options.decimalSeparator = v[0];
        } else if (a == "--language" && hasValue) {
            const std::string v = argv[++i];
            if (v.size() != 1 || v[0] < '0' || v[0] > '3') return false;
            args.options.lingua = static_cast<std::int16_t>(v[0] - '0');
            args.languageGiven = true;
        } else if (a == "--domain-dir" && hasValue) {
            args.options.domainDir = argv[++i];
            if (args.options.domainDir.empty()) return false; // not the current folder by accident
        } else if (a == "--design-point" && hasValue) {
            args.options.designPoint = hpc::cli::parseDesignPoint(argv[++i]);
            if (!args.options.designPoint) return false;
        } else if (a == "--size-jacket" && hasValue) {
            args.options.sizeJacket = hpc::cli::parseSizingActions(argv[++i]);
            if (!args.options.sizeJacket) return false;
        } else if (a == "-h" || a == "--help") {
            args.help = true;
            return true;
        } else if (a.rfind("--", 0) == 0) {
            return false;
        } else {
            args.files.push_back(a);
        }
    }
    return !args.files.empty();
}

// The language the program remembers; 0 when none was chosen or the file is unreadable.
std::int16_t rememberedLanguage(const std::filesystem::path& folder)
{
    try {
        const std::int16_t lingua = hpc::readLanguageFile(folder / hpc::kLanguageFileName);
        return lingua >= 0 && lingua <= 3 ? lingua : 0;
    } catch (const vb::RuntimeError&) {
        return 0;
    }
}

// --help and --version answer alone, on standard output, with exit status 0.
bool answeredInformationRequest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return true;
        }
        if (a == "--version") {
            std::cout << "hpc-calc " << HPC_VERSION << "\n";
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (answeredInformationRequest(argc, argv)) return 0;
    Arguments args;
    const bool understood = parseArguments(argc, argv, args);
    if (args.help) {
        std::cout << kUsage;
        return hpc::cli::Calculated;
    }
    if (!understood) {
        std::cerr << kUsage;
        return hpc::cli::Unreadable;
    }
    if (!args.languageGiven) args.options.lingua = rememberedLanguage(hpc::defaultDataFolder());
    std::string why;
    const std::optional<hpc::cli::TemporaryFolder> privateFolder =
        args.options.domainDir.empty() ? hpc::cli::TemporaryFolder::create(why) : std::nullopt;
    if (args.options.domainDir.empty()) {
        if (!privateFolder) {
            std::cerr << "hpc-calc: no folder for the domain files: " << why << "\n";
            return hpc::cli::Unreadable;
        }
        args.options.domainDir = privateFolder->path();
        // Removed at exit and open to nobody else: the domain rows come from the
        // texts kept in memory, and the files are not written at all.
        args.options.domainFilesShared = false;
    } else {
        std::error_code ec;
        std::filesystem::create_directories(args.options.domainDir, ec);
    }

    hpc::cli::ExitStatus worst = hpc::cli::Calculated;
    for (const std::string& file : args.files) {
        const hpc::cli::FileReport report = hpc::cli::runProjectFile(file, args.options);
        (report.status == hpc::cli::Unreadable ? std::cerr : std::cout) << report.text;
        if (!args.options.json && args.files.size() > 1) std::cout << "\n";
        worst = hpc::cli::worstStatus(worst, report.status);
    }
    return worst;
}
