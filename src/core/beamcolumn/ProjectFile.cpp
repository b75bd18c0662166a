// Beam/column project files (".hpc"): 22 lines, one input control per line,
// CR LF line ends, decimal values always stored with a point.

#include <algorithm>
#include <array>
#include <iterator>

#include "beamcolumn/ActionsFile.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/Messages.h"
#include "beamcolumn/ProjectFile.h"
#include "form/ProjectFileCommands.h"
#include "project/ProjectFields.h"
#include "runtime/Convert.h"
#include "runtime/Format.h"
#include "session/SharedMessages.h"

namespace hpc::beamcolumn {

namespace {

constexpr const char* kExtension = ".hpc";
// The number of lines a project file must have (22 per the file header); normaliseProjectLines
// checks the read lines against it before any line is parsed.
constexpr std::size_t kProjectLines = kBeamColumnProjectLines;

// The boxes in file order, lines 3 to 17.
const BoxRef kBoxesInFileOrder[] = {boxRef(IntBox::b),
                                    boxRef(IntBox::H),
                                    boxRef(IntBox::cover),
                                    boxRef(IntBox::Afinf),
                                    boxRef(IntBox::Afsup),
                                    boxRef(DecBox::fcm),
                                    boxRef(DecBox::fym),
                                    boxRef(IntBox::stirrupDiameter),
                                    boxRef(IntBox::stirrupSpacing),
                                    boxRef(DecBox::Nsd),
                                    boxRef(IntBox::b1),
                                    boxRef(IntBox::b2),
                                    boxRef(IntBox::h1),
                                    boxRef(IntBox::h2),
                                    boxRef(IntBox::slab)};

std::vector<std::string> projectLines(const BeamColumnForm& form)
{
    std::vector<std::string> lines;
    lines.push_back(booleanLine(form.columnOption));
    lines.push_back(checkLine(form.strengthenBox));
    appendBoxLines(lines, form, kBoxesInFileOrder);
    appendConfidenceFactorLines(lines, form.fc100Option, form.fc120Option, form.fc135Option);
    lines.push_back(checkLine(form.coverRemovalBox));
    lines.push_back(checkLine(form.symmetricJacketBox));
    return lines;
}

// The values of a project file, checked line by line before anything changes.
struct ProjectValues {
    bool column = false;
    // The jacket check state as parseCheck returns it; applyProject treats 1 as ticked.
    int jacket = 0;
    std::vector<std::string> boxes; // as read, blanks removed; empty or a plain number
    std::array<bool, 3> fc{};
    int coverRemoval = 0;
    int symmetric = 0;
};

constexpr std::size_t kFirstBoxLine = 2; // 0-based: line 3
constexpr std::size_t kFirstFcLine = kBeamColumnFirstFcLine; // 0-based: line 18

// The values, or nothing with `badLine` the 1-based number of the first line
// that is missing or not of the form its position needs.
std::optional<ProjectValues> parseProject(std::vector<std::string> lines, std::size_t& badLine)
{
    // Records the 1-based number of the failing line and yields nullopt, so each check below can
    // return it directly.
    const auto rejectAt = [&badLine](std::size_t index) {
        badLine = index + 1;
        return std::nullopt;
    };
    if (!normaliseProjectLines(lines, kProjectLines)) return rejectAt(std::min(lines.size(), kProjectLines));
    ProjectValues v;
    const auto column = parseBoolean(lines[0]);
    if (!column) return rejectAt(0);
    const auto jacket = parseCheck(lines[1]);
    if (!jacket) return rejectAt(1);
    for (std::size_t i = 0; i < std::size(kBoxesInFileOrder); ++i) {
        const std::string& value = lines[kFirstBoxLine + i];
        if (!isStoredBoxValue(value, kBoxesInFileOrder[i].kind == BoxRef::Int)) return rejectAt(kFirstBoxLine + i);
        v.boxes.push_back(value);
    }
    std::size_t fcLine = 0;
    // parseConfidenceFactors reads the three option lines and sets fcLine to the index of the
    // first bad one.
    const auto fc = parseConfidenceFactors(lines, kFirstFcLine, fcLine);
    if (!fc) return rejectAt(fcLine);
    const auto cover = parseCheck(lines[20]);
    if (!cover) return rejectAt(20);
    const auto symmetric = parseCheck(lines[21]);
    if (!symmetric) return rejectAt(21);
    // The scalar values are copied into v only after every line has passed, and a failure discards
    // v, so parsing yields all values or none.
    v.column = *column;
    v.jacket = *jacket;
    v.fc = *fc;
    v.coverRemoval = *cover;
    v.symmetric = *symmetric;
    return v;
}

void applyProject(BeamColumnForm& form, const ProjectValues& v, const Session& session)
{
    if (v.column)
        selectColumn(form, session);
    else
        selectBeam(form, session);
    const int previousJacket = form.strengthenBox;
    form.strengthenBox = v.jacket;
    // Calls to strengtheningChanged by case (previous state, file state): 0 and 1 give two calls,
    // 1 and 1 one, 1 and 0 one, 0 and 0 none.
    if (previousJacket != v.jacket) strengtheningChanged(form, session); // the check box's click handler
    if (v.jacket == 1) strengtheningChanged(form, session);
    // Box values are stored with a point and are entered with the session's decimal separator.
    fillBoxesFromFile(form, kBoxesInFileOrder, v.boxes, session.decimalSeparator);
    form.fc100Option = v.fc[0];
    form.fc120Option = v.fc[1];
    form.fc135Option = v.fc[2];
    form.coverRemovalBox = v.coverRemoval;
    const int previousSymmetric = form.symmetricJacketBox;
    form.symmetricJacketBox = v.symmetric;
    // A symmetric jacket comes back as typed: b2, h1 and h2 locked, holding b1
    // (the jacket switch above has just unlocked them).
    if (previousSymmetric != v.symmetric || v.symmetric == 1) clickSymmetricJacket(form);
    if (v.symmetric == 1) mirrorSideJacket(form);
}

} // namespace

// Snapshot of the inputs in file form together with the design actions; inputsChangedSinceSaved
// compares against both.
void rememberSavedInputs(BeamColumnForm& form)
{
    form.savedInputs = projectLines(form);
    form.savedActions = form.designActions;
}

bool inputsChangedSinceSaved(const BeamColumnForm& form)
{
    return projectLines(form) != form.savedInputs || form.designActions != form.savedActions;
}

bool saveProjectFile(BeamColumnForm& form, const std::string& name, const Session& session)
{
    const std::string fileName = withExtension(name, kExtension);
    // The actions file is written first under the same file name. If it fails, saveProject is not
    // called.
    if (!saveActionsFile(fileName, form.designActions, session)) return false;
    if (!saveProject(form, name, fileName, projectLines(form), session)) return false;
    // Only savedActions is updated here.
    form.savedActions = form.designActions;
    return true;
}

bool loadProjectFile(BeamColumnForm& form, const std::string& fileName, const Session& session)
{
    // A read failure returns before parsing, leaving the form as it was.
    const std::optional<std::vector<std::string>> lines = readProjectFile(fileName, session);
    if (!lines) return false;
    std::size_t badLine = 0;
    const std::optional<ProjectValues> values = parseProject(*lines, badLine);
    if (!values) {
        // The whole file is refused when any line is bad, with the first bad line's number in the
        // message. applyProject has not run, so the form is unchanged.
        refuseProjectFile(fileName, *lines, ProjectModule::BeamColumn,
                          hpc::messages::invalidProjectLine(session.language, badLine), session);
        return false;
    }
    applyProject(form, *values, session);
    // Actions are loaded after the inputs are applied, and the snapshot is taken after both, so a
    // freshly loaded project reports no unsaved changes.
    form.designActions = loadActionsFile(fileName, session);
    rememberSavedInputs(form);
    form.projectFile = fileName;
    return true;
}

std::string projectLabelText(const std::string& chosenName, const std::filesystem::path& applicationFolder)
{
    return hpc::projectLabelText(chosenName, applicationFolder, kExtension);
}

bool openProject(BeamColumnForm& form, const std::string& chosenName, const std::filesystem::path& applicationFolder,
                 const Session& session)
{
    // An empty name (a cancelled dialog) skips loading, but the label, record, inputs and results
    // are still refreshed below.
    if (!chosenName.empty() && !loadProjectFile(form, chosenName, session))
        return false; // nothing read, nothing changed
    form.projectLabelVisible = true;
    form.projectLabel = projectLabelText(chosenName, applicationFolder);
    // Replaces the parameter record with a fresh one before the inputs are loaded into it.
    form.record.emplace();
    loadExistingInputs(form, session);
    // Strengthening inputs are loaded only when the jacket box is ticked.
    if (form.strengthenBox) loadStrengtheningInputs(form, session);
    // Results of an earlier project never stand beside the inputs of this one.
    discardResults(form);
    form.sketchVisible = true;
    return true;
}

} // namespace hpc::beamcolumn
