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

#include "drawing/Sketch.h"
#include "form/FormState.h"
#include "form/StrengthInfoPanel.h"
#include "model/SectionRecord.h"

namespace hpc::floor {

// Result boxes: design strengths, existing section, then the section with the
// topping. The HPC design strengths decimalBoxes(8) and decimalBoxes(9) are input boxes.
enum class ResultId {
    fcd,
    fyd,
    momentExisting,
    axisExisting,
    topStrainExisting,
    bottomStrainExisting,
    shearExisting,
    strutShearExisting,
    minShearExisting,
    momentStrengthened,
    axisStrengthened,
    topStrainStrengthened,
    bottomStrainStrengthened,
    shearStrengthened,
    strutShearStrengthened,
    minShearStrengthened,
    Count
};
inline constexpr int kResultCount = static_cast<int>(ResultId::Count);
const char* resultName(ResultId id);

// The scheme picture at the top left: sagging (mid-span) or hogging (support).
enum class Scheme { MidSpan, Support };

// The input boxes by what they hold; the values are the window's indices,
// wholeBoxes(1) .. wholeBoxes(8) (7 unused) and decimalBoxes(0) .. decimalBoxes(10).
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
    ControlArray<InputBox, 9> wholeBoxes{}; // wholeBoxes(1) .. wholeBoxes(8); elements 0 and 7 unused
    ControlArray<InputBox, 11> decimalBoxes{}; // decimalBoxes(0) .. decimalBoxes(10)
    ControlArray<ResultBox, kResultCount> results{};

    // The section: at mid-span (slab compressed) or over a support (web
    // compressed). The options "optCampata" and "optAppoggi" and the scheme
    // picture show it; the project file holds it as its support flag.
    Scheme scheme = Scheme::MidSpan;
    bool strengthenBox = false; // HPC topping wanted
    bool fc100Option = false, fc120Option = false, fc135Option = true; // "1.35" selected at design

    bool thinLayerAccepted = false; // a topping under 10 mm was accepted
    bool thickToppingWarned = false; // the over-40 mm warning was shown

    // Strength information panel: proposals of fcm from a concrete class and of
    // fym from a steel grade, taken over into decimalBoxes(1) and decimalBoxes(2).
    StrengthInfoPanel info;

    std::string schemeCaption; // caption over the scheme picture

    StatusBar status;
    bool printEnabled = false;
    bool resultPanelsVisible = true; // the two panels of the flexure results
    bool picture2Visible = false; // existing section with its neutral axis
    bool picture3Visible = false; // section with the topping and its neutral axis
    // What the three canvases show: the section (Picture1), before (Picture2) and
    // after (Picture3) the topping with the neutral axis. Each drawing replaces
    // its list; an incomplete drawing keeps what was drawn up to its error.
    std::vector<SketchItem> picture1, picture2, picture3;
    bool axisPanelsVisible = false; // existingAxisPanel, toppingAxisPanel, existingAxisCaption, toppingAxisCaption
    bool projectLabelVisible = false; // projectCaption " Progetto:" and projectNameLabel
    std::string projectLabel; // projectNameLabel
    std::string projectName; // last saved project name
    // The file the project was opened from or last saved to; empty for a new
    // project. "Salva" writes to it without asking.
    std::string projectFile;
    // The project-file lines of the inputs as last opened, saved or freshly
    // loaded: inputs that differ from them have not been saved.
    std::vector<std::string> savedInputs;

    std::optional<BoxRef> focus; // the box that should receive the focus
    std::optional<SectionRecord> record; // none until the first load

    ResultBox& result(ResultId id) { return results[static_cast<int>(id)]; }
    const ResultBox& result(ResultId id) const { return results[static_cast<int>(id)]; }
    InputBox& box(BoxRef ref) { return ref.kind == BoxRef::Int ? wholeBoxes[ref.index] : decimalBoxes[ref.index]; }
    const InputBox& box(BoxRef ref) const
    {
        return ref.kind == BoxRef::Int ? wholeBoxes[ref.index] : decimalBoxes[ref.index];
    }
    bool strengthened() const { return strengthenBox; }
    bool midSpan() const { return scheme == Scheme::MidSpan; }
    bool support() const { return scheme == Scheme::Support; }
};

// The HPC boxes only display the fixed material values and their design values:
// the user cannot edit them.
bool isLockedBox(BoxRef ref);

} // namespace hpc::floor
