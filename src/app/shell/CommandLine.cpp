/*
 * Turns the argument list into one start request. It scans the arguments after the program name in
 * order: help and version answer at once, the start-up timing flag is skipped, and every other
 * option is refused. A second project file, or a name the core maps to no module, is also refused,
 * with the usage appended to the error. One accepted file gives an OpenProject request; no
 * arguments leave the Launcher default.
 */
#include "app/shell/CommandLine.h"

#include "session/Startup.h"

namespace hpcapp {

namespace {

// Printed alone for --help, and after the reason for every refused argument.
const char* kUsage = "usage: strativ-hpc [FILE.hpc | FILE.hpcf] [--exit-when-shown]\n"
                     "       strativ-hpc --print FILE.hpc|FILE.hpcf [--language 1|2] [--out DIR]\n"
                     "       strativ-hpc --export-xlsx=FILE.xlsx FILE.hpc\n"
                     "       strativ-hpc --screenshot=WINDOW [--language=0..3] [--open=PROJECT] --out=FILE.png\n"
                     "       strativ-hpc --help | --version\n"
                     "  FILE               opens a beam/column (.hpc) or floor (.hpcf) project in its window,\n"
                     "                     in the remembered language, without the launcher\n"
                     "  --exit-when-shown  quits once the first window is painted (start-up timing)\n"
                     "  --print            calculates the project as \"Calcola\" does and writes its report\n"
                     "                     (document and PDF) into DIR (default: the current folder)\n"
                     "                     without a window, printing the two paths; exit 0 written,\n"
                     "                     2 input check failed or calculation not completed, 1 otherwise\n"
                     "  --export-xlsx      calculates a column project and writes the workbook of its\n"
                     "                     M-N domains to FILE.xlsx without a window; exit 0 written,\n"
                     "                     2 input check failed, 1 otherwise (e.g. a beam)\n"
                     "  --screenshot       writes one window to a PNG file: launcher, launcher-info, beam,\n"
                     "                     column, presets, viewer, help, floor, floor-calculated,\n"
                     "                     floor-support, floor-presets; --open reads a project into it first\n"
                     "Without arguments the launcher opens.\n";

// The Invalid request's text is the reason, prefixed with the program's name, followed by the
// whole usage; StartRequest says to print it on standard error.
StartRequest invalid(const QString& why)
{
    return {StartRequest::Kind::Invalid, {}, QStringLiteral("strativ-hpc: %1\n").arg(why) + QString::fromUtf8(kUsage)};
}

} // namespace

StartRequest startRequest(const QStringList& arguments)
{
    // Default kind is Launcher, so a list holding only the program name opens the launcher.
    StartRequest request;
    // mid(1) drops the program name. Arguments are judged left to right, so "x.hpc --help" gives
    // Help, while "x.txt --help" is refused at x.txt before --help is seen.
    for (const QString& a : arguments.mid(1)) {
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return {StartRequest::Kind::Help, {}, QString::fromUtf8(kUsage)};
        if (a == QLatin1String("--version"))
            return {
                StartRequest::Kind::Version, {}, QStringLiteral("strativ-hpc %1\n").arg(QStringLiteral(HPC_VERSION))};
        if (a == QLatin1String("--exit-when-shown")) continue; // start-up timing, handled by main
        // Any other argument starting with '-' is refused, for example "-v" or "--print".
        if (a.startsWith(QLatin1Char('-'))) return invalid(QStringLiteral("unknown option \"%1\"").arg(a));
        // A second file does not replace the first: it ends the scan with an error.
        if (request.kind == StartRequest::Kind::OpenProject)
            return invalid(QStringLiteral("one project file at a time"));
        // The module is judged from the file name alone by projectModule; the file is not opened
        // here.
        if (hpc::projectModule(a.toStdString()) == hpc::Modulo::None)
            return invalid(QStringLiteral("\"%1\" is not a project file (.hpc or .hpcf)").arg(a));
        request = {StartRequest::Kind::OpenProject, a, {}};
    }
    // Still Launcher if no file was given; otherwise OpenProject holding that file.
    return request;
}

} // namespace hpcapp
