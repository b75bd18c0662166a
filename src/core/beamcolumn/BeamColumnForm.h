#pragma once
// State of the beam/column window without any widget: every input box, option,
// check box, result box, the status bar and the form-level values. The Qt window
// binds its widgets to this state; the driver and the tests work on it directly.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beamcolumn/SectionAnalysis.h"
#include "domain/DomainFile.h"
#include "shell/CParametri.h"
#include "shell/FormState.h"
#include "shell/Session.h"
#include "shell/Sketch.h"

namespace hpc::beamcolumn {

// Result boxes, existing section first, then the strengthened section.
enum class ResultId {
    Text1,
    Txfcd,
    TxFyd,
    txMRd,
    txasse,
    txepssup,
    txepsinf,
    txVRd,
    txVRdc,
    txVRds,
    Text4,
    txffcd,
    TxFftd,
    txMRd2,
    txasse_post,
    txepssup_post,
    txepsinf_post,
    txVRd2,
    txVRdc_post,
    txVRdf,
    Count
};
inline constexpr int kResultCount = static_cast<int>(ResultId::Count);
const char* resultName(ResultId id);

// The input boxes by what they hold; the values are the window's indices,
// txInt(1) .. txInt(12) and txDec(1) .. txDec(9).
enum class IntBox {
    b = 1, // width (mm)
    H = 2, // depth (mm)
    cover = 3, // cover (mm)
    Afinf = 4, // bottom bars
    Afsup = 5, // top bars
    stirrupDiameter = 6, // d_staffe
    stirrupSpacing = 7, // s_staffe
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
enum class Illustration { None, Image1, Image2, ImageViga, ImageSlab };

struct BeamColumnForm {
    ControlArray<InputBox, 13> txInt{}; // txInt(1) .. txInt(12); element 0 unused
    ControlArray<InputBox, 10> txDec{}; // txDec(1) .. txDec(9); element 0 unused
    ControlArray<ResultBox, kResultCount> results{};

    bool optTrave = true;
    bool optPilastro = false;
    bool optFC1 = false, optFC2 = false, optFC3 = true; // "1.35" selected at design
    int ckRinforzo = 0; // jacket on
    int Check1 = 0; // cover removal
    int Check2 = 0; // symmetric jacket
    bool jacketPanelEnabled = false; // asxPanel3 with all its controls

    std::string labtitolo; // title of the picture area
    Illustration illustration = Illustration::None;

    StatusBar status;
    bool pVisualizzaEnabled = false;
    bool pVisualizzaVisible = true;
    bool stampaEnabled = false;
    bool sketchVisible = false; // Picture1
    std::vector<SketchItem> sketch; // what Picture1 shows
    bool resultPanelsVisible = true; // asxPanel4, asxPanel9
    bool staffeEqVisible = false; // the red "!" next to txVRdf
    // The neutral axes the last calculation found (none when its axial-load
    // check stopped an analysis or a run-time error cut it short).
    bool existingAxisFound = false;
    bool jacketedAxisFound = false;
    // How the last calculation found each resisting moment (the report and the
    // window tell when it was read from the domain or not carried at all).
    FlexureOutcome existingFlexure = FlexureOutcome::Balanced;
    FlexureOutcome jacketedFlexure = FlexureOutcome::Balanced;
    bool projectLabelVisible = false; // Label68 " Progetto:" and LabNomeFile
    std::string projectLabel; // LabNomeFile
    std::string nomefile; // last saved project name
    // The file the project was opened from or last saved to; empty for a new
    // project. "Salva" writes to it without asking.
    std::string projectFile;
    // The project-file lines of the inputs as last opened, saved or freshly
    // loaded: inputs that differ from them have not been saved.
    std::vector<std::string> savedInputs;

    bool SpessoreMinimoAccettato = false;
    double VrdStaffeEq = 0; // equivalent-stirrup shear resistance (N)
    double gammaSteelShear = 0; // steel partial factor for shear, 1.15 once loaded
    std::int32_t Btot = 0; // overall width of the jacketed section (mm)
    std::int32_t Htot = 0; // overall depth of the jacketed section (mm)
    std::int32_t Arinf = 0; // HPC area of the jacketed section (mm^2)
    std::optional<BoxRef> focus; // the box that should receive the focus

    std::optional<CParametri> record; // none until the first load
    CalculatedDomains domains; // the domains of the last calculation (files "SdF.txt", "SdP.txt")

    ResultBox& result(ResultId id) { return results[static_cast<int>(id)]; }
    const ResultBox& result(ResultId id) const { return results[static_cast<int>(id)]; }
    InputBox& box(BoxRef ref) { return ref.kind == BoxRef::Int ? txInt[ref.index] : txDec[ref.index]; }
    const InputBox& box(BoxRef ref) const { return ref.kind == BoxRef::Int ? txInt[ref.index] : txDec[ref.index]; }
    bool isColumn() const { return optPilastro; }
};

} // namespace hpc::beamcolumn
