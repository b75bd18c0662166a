// Floor project files (".hpcf"): 15 lines, one control per line, CR LF line
// ends, decimal values always stored with a point. The HPC properties are not
// stored (they are the fixed presets) and neither are the results.

#include <array>

#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorMessages.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "form/ProjectFileCommands.h"
#include "project/ProjectFields.h"
#include "session/SharedMessages.h"

namespace hpc::floor {

namespace {

constexpr std::size_t kProjectLines = kFloorProjectLines;
constexpr std::size_t kFirstBoxLine = 2; // 0-based: line 3
constexpr std::size_t kFirstFcLine = kFloorFirstFcLine; // 0-based: line 13

// The boxes in file order, lines 3 to 12.
constexpr std::array<BoxRef, 10> kBoxesInFileOrder{
    boxRef(IntBox::b),   boxRef(IntBox::hs),  boxRef(IntBox::cover), boxRef(IntBox::Afinf), boxRef(IntBox::Afsup),
    boxRef(DecBox::fcm), boxRef(DecBox::fym), boxRef(IntBox::ha),    boxRef(DecBox::Bs),    boxRef(IntBox::hR)};

std::vector<std::string> projectLines(const FloorForm& form)
{
    std::vector<std::string> lines;
    lines.push_back(booleanLine(form.support()));
    lines.push_back(checkLine(form.strengthenBox));
    appendBoxLines(lines, form, kBoxesInFileOrder);
    appendConfidenceFactorLines(lines, form.fc100Option, form.fc120Option, form.fc135Option);
    return lines;
}

// The values of a project file, checked line by line before anything changes.
struct ProjectValues {
    bool support = false;
    int topping = 0;
    std::array<std::string, kBoxesInFileOrder.size()> boxes; // blanks removed; empty or a plain number
    std::array<bool, 3> fc{};
};

// The parsed values, or the 1-based number of the first line that is missing or
// not of the form its position needs.
struct ParsedProject {
    std::optional<ProjectValues> values;
    int badLine = 0;
};

ParsedProject rejectAt(std::size_t index) { return {std::nullopt, static_cast<int>(index + 1)}; }

ParsedProject parseProject(std::vector<std::string> lines)
{
    if (!normaliseProjectLines(lines, kProjectLines)) return rejectAt(std::min(lines.size(), kProjectLines));
    ProjectValues v;
    const auto support = parseBoolean(lines[0]);
    if (!support) return rejectAt(0);
    const auto topping = parseCheck(lines[1]);
    if (!topping) return rejectAt(1);
    for (std::size_t i = 0; i < v.boxes.size(); ++i) {
        const std::string& value = lines[kFirstBoxLine + i];
        if (!isStoredBoxValue(value, kBoxesInFileOrder[i].kind == BoxRef::Int)) return rejectAt(kFirstBoxLine + i);
        v.boxes[i] = value;
    }
    std::size_t badLine = 0;
    const auto fc = parseConfidenceFactors(lines, kFirstFcLine, badLine);
    if (!fc) return rejectAt(badLine);
    v.fc = *fc;
    v.support = *support;
    v.topping = *topping;
    return {v, 0};
}

void applyProject(FloorForm& form, const ProjectValues& v, const Session& session)
{
    if (v.support)
        selectSupport(form, session);
    else
        selectMidSpan(form, session);
    const int previousTopping = form.strengthenBox;
    form.strengthenBox = v.topping;
    if (previousTopping != v.topping) strengtheningChanged(form, session); // the check box's click handler
    if (v.topping == 1) strengtheningChanged(form, session); // the presets, whatever the box's previous state
    fillBoxesFromFile(form, kBoxesInFileOrder, v.boxes, session.decimalSeparator);
    form.fc100Option = v.fc[0];
    form.fc120Option = v.fc[1];
    form.fc135Option = v.fc[2];
}

} // namespace

void rememberSavedInputs(FloorForm& form) { form.savedInputs = projectLines(form); }

bool inputsChangedSinceSaved(const FloorForm& form) { return projectLines(form) != form.savedInputs; }

bool saveProjectFile(FloorForm& form, const std::string& name, const Session& session)
{
    return saveProject(form, name, withExtension(name, kFloorProjectExtension), projectLines(form), session);
}

bool loadProjectFile(FloorForm& form, const std::string& fileName, const Session& session)
{
    const std::optional<std::vector<std::string>> lines = readProjectFile(fileName, session);
    if (!lines) return false;
    const ParsedProject parsed = parseProject(*lines);
    if (!parsed.values) {
        refuseProjectFile(fileName, *lines, ProjectModule::Floor,
                          messages::malformedProjectLine(session.language, parsed.badLine), session);
        return false;
    }
    applyProject(form, *parsed.values, session);
    rememberSavedInputs(form);
    form.projectFile = fileName;
    return true;
}

void openProject(FloorForm& form, const std::string& chosenName, const std::filesystem::path& applicationFolder,
                 const Session& session)
{
    if (!chosenName.empty()) {
        if (!loadProjectFile(form, chosenName, session)) return; // nothing read, nothing changed
        form.projectLabel = projectLabelText(chosenName, applicationFolder, kFloorProjectExtension);
    }
    form.projectLabelVisible = true;
    // No result or message of an earlier project; the design strengths of this
    // one come with its inputs.
    discardResults(form);
    form.record.emplace();
    loadExistingInputs(form, session);
    if (form.strengthened()) loadStrengtheningInputs(form, session);
    drawSectionPicture(form, session);
    form.axisPanelsVisible = false; // inputs loaded but not calculated: the plain section only
}

} // namespace hpc::floor
