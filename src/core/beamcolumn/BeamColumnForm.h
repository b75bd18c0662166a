#pragma once
// State of the beam/column window without any widget: every input box, option,
// check box, result box, the status bar and the form-level values. The Qt window
// binds its widgets to this state; the driver and the tests work on it directly.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beamcolumn/DesignActionTable.h"
#include "beamcolumn/SectionTypes.h"
#include "drawing/Sketch.h"
#include "form/FormState.h"
#include "form/StrengthInfoPanel.h"
#include "interaction/DomainFile.h"
#include "model/SectionRecord.h"
#include "session/Session.h"

namespace hpc::beamcolumn {

// Result boxes, existing section first, then the strengthened section.
enum class ResultId {
    axialExisting,
    fcd,
    fyd,
    momentExisting,
    axisExisting,
    topStrainExisting,
    bottomStrainExisting,
    shearExisting,
    strutShearExisting,
    stirrupShearExisting,
    axialStrengthened,
    hpcFcd,
    hpcFtd,
    momentStrengthened,
    axisStrengthened,
    topStrainStrengthened,
    bottomStrainStrengthened,
    shearStrengthened,
    strutShearStrengthened,
    jacketShear,
    Count
};
inline constexpr int kResultCount = static_cast<int>(ResultId::Count);
const char* resultName(ResultId id);

// The input boxes by what they hold; the values are the window's indices,
// wholeBoxes(1) .. wholeBoxes(12) and decimalBoxes(1) .. decimalBoxes(9).
enum class IntBox {
    b = 1, // width (mm)
    H = 2, // depth (mm)
    cover = 3, // cover (mm)
    Afinf = 4, // bottom bars
    Afsup = 5, // top bars
    stirrupDiameter = 6, // stirrupDiameter
    stirrupSpacing = 7, // stirrupSpacing
    b1 = 8, // jacket, first side
    b2 = 9, // jacket, second side
    h1 = 10, // jacket, bottom
    h2 = 11, // jacket, top (a column's only)
    slab = 12, // a beam's floor-slab depth
};
enum class DecBox {
    fcm = 1, // existing concrete
    fym = 2, // existing steel
    Nsd = 3, // axial load (kN), a column's only
    fck = 4, // HPC presets from here on
    Ec = 5,
    density = 6,
    fFtk = 7,
    lambda = 8,
    eta = 9,
};
constexpr BoxRef boxRef(IntBox name) { return {BoxRef::Int, boxIndex(name)}; }
constexpr BoxRef boxRef(DecBox name) { return {BoxRef::Dec, boxIndex(name)}; }

// Which of the four section illustrations the picture area shows.
enum class Illustration { None, columnPicture, italianBeamPicture, spanishBeamPicture, englishBeamPicture };

struct BeamColumnForm {
    ControlArray<InputBox, 13> wholeBoxes{}; // wholeBoxes(1) .. wholeBoxes(12); element 0 unused
    ControlArray<InputBox, 10> decimalBoxes{}; // decimalBoxes(1) .. decimalBoxes(9); element 0 unused
    ControlArray<ResultBox, kResultCount> results{};

    bool beamOption = true;
    bool columnOption = false;
    bool fc100Option = false, fc120Option = false, fc135Option = true; // "1.35" selected at design
    bool strengthenBox = false; // jacket on
    bool coverRemovalBox = false; // cover removal
    bool symmetricJacketBox = false; // symmetric jacket
    bool jacketPanelEnabled = false; // jacketPanel with all its controls

    std::string pictureTitle; // title of the picture area
    Illustration illustration = Illustration::None;

    StatusBar status;
    bool viewButtonEnabled = false;
    bool viewButtonVisible = true;
    bool printEnabled = false;
    bool sketchVisible = false; // Picture1
    std::vector<SketchItem> sketch; // what Picture1 shows
    bool resultPanelsVisible = true; // the two panels of the flexure results
    bool equivalentStirrupMarkVisible = false; // the red "!" next to jacketShear
    // The neutral axes the last calculation found (none when its axial-load
    // check stopped an analysis or a run-time error cut it short).
    bool existingAxisFound = false;
    bool jacketedAxisFound = false;
    // How the last calculation found each resisting moment (the report and the
    // window tell when it was read from the domain or not carried at all).
    FlexureOutcome existingFlexure = FlexureOutcome::Balanced;
    FlexureOutcome jacketedFlexure = FlexureOutcome::Balanced;
    bool projectLabelVisible = false; // projectCaption " Progetto:" and projectNameLabel
    std::string projectLabel; // projectNameLabel
    std::string projectName; // last saved project name
    // The file the project was opened from or last saved to; empty for a new
    // project. "Salva" writes to it without asking.
    std::string projectFile;
    // The project-file lines of the inputs as last opened, saved or freshly
    // loaded: inputs that differ from them have not been saved.
    std::vector<std::string> savedInputs;
    // The member's design actions (load combinations), checked against every
    // calculation; kept with the project in its companion table.
    std::vector<NamedAction> designActions;
    std::vector<NamedAction> savedActions; // as last opened or saved

    StrengthInfoPanel info; // the panel of proposed strengths

    bool thinLayerAccepted = false;
    double equivalentStirrupShear = 0; // equivalent-stirrup shear resistance (N)
    double gammaSteelShear = 0; // steel partial factor for shear, 1.15 once loaded
    std::int32_t Btot = 0; // overall width of the jacketed section (mm)
    std::int32_t Htot = 0; // overall depth of the jacketed section (mm)
    std::int32_t Arinf = 0; // HPC area of the jacketed section (mm^2)
    std::optional<BoxRef> focus; // the box that should receive the focus

    std::optional<SectionRecord> record; // none until the first load
    CalculatedDomains domains; // the domains of the last calculation (files "SdF.txt", "SdP.txt")

    ResultBox& result(ResultId id) { return results[static_cast<int>(id)]; }
    const ResultBox& result(ResultId id) const { return results[static_cast<int>(id)]; }
    InputBox& box(BoxRef ref) { return ref.kind == BoxRef::Int ? wholeBoxes[ref.index] : decimalBoxes[ref.index]; }
    const InputBox& box(BoxRef ref) const
    {
        return ref.kind == BoxRef::Int ? wholeBoxes[ref.index] : decimalBoxes[ref.index];
    }
    bool isColumn() const { return columnOption; }
};

} // namespace hpc::beamcolumn
