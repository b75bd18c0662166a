/*
 * Runs the column calculation from the command line and exports its domain workbook.
 * exportRequested only detects the option among Qt's arguments. exportFromCommandLine then reads
 * argv directly, loads the form's defaults, opens the project, calculates it and hands the domains
 * to exportDomainWorkbook with Replace naming. A private session sends the domain files to a
 * temporary folder and gathers messages in a RecordingUserInterface, which are then printed to
 * standard error.
 */
#include "app/domainview/ExportCommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/domainview/DomainViewer.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "session/SharedMessages.h"

namespace hpcapp::domainview {

namespace {

// Both the Qt check and the argv parse match this prefix, so the option is recognised only with
// '=' attached.
constexpr const char* kOption = "--export-xlsx=";

void printError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

void printMessages(const hpc::RecordingUserInterface& ui)
{
    for (const hpc::Message& m : ui.messages) printError(m.text);
}

// Compares only as many bytes as start has, so text may continue with anything.
bool startsWith(const char* text, const char* start) { return std::strncmp(text, start, std::strlen(start)) == 0; }

// The workbook's name must reach the file system as typed: one that is not
// valid text in the user's encoding would be written under another name.
bool representable(const std::string& name)
{
    // Decodes the bytes as a file name and encodes them back; any change in the bytes means the
    // round trip lost the name.
    return QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(name))).toStdString() == name;
}

} // namespace

bool exportRequested(const QStringList& arguments)
{
    for (const QString& a : arguments)
        if (a.startsWith(QLatin1String(kOption))) return true;
    return false;
}

int exportFromCommandLine(int argc, char** argv, const hpc::Session& session)
{
    // File names as the command line's bytes.
    std::string target, project;
    // A later occurrence overwrites an earlier one: the last export option and the last argument
    // not starting with "--" win, and any other "--" argument is ignored.
    for (int i = 1; i < argc; ++i) {
        if (startsWith(argv[i], kOption))
            target = argv[i] + std::strlen(kOption);
        else if (!startsWith(argv[i], "--"))
            project = argv[i];
    }
    if (target.empty() || project.empty()) {
        printError("usage: strativ-hpc --export-xlsx=FILE PROJECT.hpc");
        return 1;
    }
    if (!representable(target)) {
        printError(target + ": the name is not valid text in the user's character encoding");
        return 1;
    }
    // Removed with its contents when the function returns, after the workbook has been written.
    QTemporaryDir domains;
    if (!domains.isValid()) {
        printError("no temporary folder for the domain files: " + domains.errorString().toStdString());
        return 1;
    }
    hpc::RecordingUserInterface ui;
    // Same separator and language as the caller's session, but with the temporary folder for
    // domain files and the recording interface for messages.
    const hpc::Session run{session.decimalSeparator, session.language, domains.path().toStdString(), &ui};
    const std::filesystem::path projectFile = project;
    hpc::beamcolumn::BeamColumnForm form;
    // The form takes its defaults before the project overwrites them.
    hpc::beamcolumn::formLoad(form, run);
    if (!hpc::beamcolumn::openProject(form, projectFile.string(), projectFile.parent_path(), run)) {
        printMessages(ui);
        return 1;
    }
    // Only messages from this index on belong to the calculation, so earlier ones from opening the
    // project are not taken as an interruption.
    const std::size_t shownBefore = ui.messages.size();
    // A returned box is an input that failed its check; that gives exit status 2.
    if (const auto missing = hpc::beamcolumn::calculate(form, run)) {
        printError(project + ": input check failed at " + missing->name());
        return 2;
    }
    // No workbook of a calculation that was cut short.
    if (const auto why = hpc::messages::calculationInterruption(ui.messages, shownBefore, form.status.caption)) {
        // A reason already phrased as "not completed" is printed as it is; any other is wrapped in
        // the English not-completed message.
        printError(project + ": " +
                   (hpc::messages::isCalculationNotCompleted(*why)
                        ? *why
                        : hpc::messages::calculationNotCompleted(hpc::English, *why)));
        return 2;
    }
    std::filesystem::path file = target;
    const ExportOutcome outcome =
        exportDomainWorkbook(run, form.domains, form.strengthenBox, file, WorkbookName::Replace, &form);
    // The recorded messages are printed whatever the outcome, before the NoDomain note.
    printMessages(ui);
    if (outcome == ExportOutcome::NoDomain)
        printError(project + ": no interaction domain (not a column, or its axial load exceeds the maximum)");
    return outcome == ExportOutcome::Written ? 0 : 1;
}

} // namespace hpcapp::domainview
