#pragma once
// State of the floor window without any widget: the input boxes, the section
// and strengthening options, the confidence factor, the result boxes, the status
// bar and the form-level values. The Qt window binds its widgets to this state;
// the driver, the project file and the tests work on it directly.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/CParametri.h"
#include "shell/FormState.h"
#include "shell/Sketch.h"

namespace hpc::floor {

// Result boxes: design strengths, existing section, then the section with the
// topping. The HPC design strengths txDec(8) and txDec(9) are input boxes.
enum class ResultId {
    Txfcd,
    Txfyd,
    txMRd,
    txasse,
    txepssup,
    txepsinf,
    txVRd,
    txVRdc,
    txVRdmin,
    txMRd2,
    txasse_post,
    txepssup_post,
    txepsinf_post,
    txVRd2,
    txVRdc_post,
    txVRdfmin,
    Count
};
inline constexpr int kResultCount = static_cast<int>(ResultId::Count);
const char* resultName(ResultId id);

// The scheme picture at the top left: sagging (mid-span) or hogging (support).
enum class Scheme { MidSpan, Support };

// The input boxes by what they hold; the values are the window's indices,
// txInt(1) .. txInt(8) (7 unused) and txDec(0) .. txDec(10).
enum class IntBox {
    b = 1, // web width (mm)
    hs = 2, // slab depth (mm)
    cover = 3, // cover C (mm)
    Afinf = 4, // bottom bars
    Afsup = 5, // top bars
    ha = 6, // web depth (mm)
    hR = 8, // topping thickness (mm)
};
enum class DecBox {
    partialFactor = 0, // locked HPC box
    fcm = 1, // existing concrete
    fym = 2, // existing steel
    Bs = 3, // slab width (mm)
    fck = 4, // locked HPC boxes from here on
    Ec = 5,
    eta = 6,
    fFtk = 7,
    fFcd = 8,
    fFtd = 9,
    lambda = 10,
};
constexpr BoxRef boxRef(IntBox name) { return {BoxRef::Int, boxIndex(name)}; }
constexpr BoxRef boxRef(DecBox name) { return {BoxRef::Dec, boxIndex(name)}; }

struct FloorForm {
    ControlArray<InputBox, 9> txInt{}; // txInt(1) .. txInt(8); elements 0 and 7 unused
    ControlArray<InputBox, 11> txDec{}; // txDec(0) .. txDec(10)
    ControlArray<ResultBox, kResultCount> results{};

    bool optCampata = true; // mid-span section (slab compressed)
    bool optAppoggi = false; // support section (web compressed)
    std::int16_t InCampata = 0; // 1 mid-span, 0 support; set by the form load
    int ckRinforzo = 0; // HPC topping wanted
    bool optFC1 = false, optFC2 = false, optFC3 = true; // "1.35" selected at design

    std::int16_t InfoAperta = 0;
    std::int16_t SpessoreMinimoAccettato = 0; // a topping under 10 mm was accepted
    std::int16_t AvvisoSpessoreDato = 0; // the over-40 mm warning was shown

    // Strength information panel: proposals of fcm from a concrete class and of
    // fym from a steel grade, taken over into txDec(1) and txDec(2).
    bool infoPanelVisible = false; // asxPanel18
    bool infoMarkHighlighted = false; // the "?" label red and larger while the panel is open
    std::string txRck0; // proposed fcm
    std::string txACC1; // proposed fym
    bool fcmUnitVisible = false; // "MPa" beside the proposed fcm
    bool fymUnitVisible = false; // "MPa" beside the proposed fym

    std::string LABZONA; // caption over the scheme picture
    Scheme scheme = Scheme::MidSpan;

    StatusBar status;
    bool stampaEnabled = false;
    bool resultPanelsVisible = true; // asxPanel4, asxPanel9
    bool picture2Visible = false; // existing section with its neutral axis
    bool picture3Visible = false; // section with the topping and its neutral axis
    // What the three canvases show: the section (Picture1), before (Picture2) and
    // after (Picture3) the topping with the neutral axis. Each drawing replaces
    // its list; an incomplete drawing keeps what was drawn up to its error.
    std::vector<SketchItem> picture1, picture2, picture3;
    bool axisPanelsVisible = false; // asxPanel13, asxPanel15, Label16, Label38
    bool projectLabelVisible = false; // Label68 " Progetto:" and LabNomeFile
    std::string projectLabel; // LabNomeFile
    std::string nomefile; // last saved project name
    // The file the project was opened from or last saved to; empty for a new
    // project. "Salva" writes to it without asking.
    std::string projectFile;
    // The project-file lines of the inputs as last opened, saved or freshly
    // loaded: inputs that differ from them have not been saved.
    std::vector<std::string> savedInputs;

    std::optional<BoxRef> focus; // the box that should receive the focus
    std::optional<CParametri> record; // none until the first load

    ResultBox& result(ResultId id) { return results[static_cast<int>(id)]; }
    const ResultBox& result(ResultId id) const { return results[static_cast<int>(id)]; }
    InputBox& box(BoxRef ref) { return ref.kind == BoxRef::Int ? txInt[ref.index] : txDec[ref.index]; }
    const InputBox& box(BoxRef ref) const { return ref.kind == BoxRef::Int ? txInt[ref.index] : txDec[ref.index]; }
    bool strengthened() const { return ckRinforzo == 1; }
    bool midSpan() const { return InCampata == 1; }
};

// The HPC boxes only display the fixed material values and their design values:
// the user cannot edit them.
bool isLockedBox(BoxRef ref);

} // namespace hpc::floor
