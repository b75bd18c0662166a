#pragma once
// The to-scale sketch of the beam/column cross-section as a list of drawing
// primitives in canvas twips (origin at the canvas's top-left corner, y down):
// the existing section, the jacket around it, one symbol for the top bars and one
// for the bottom bars, and after a calculation the neutral axes before ("X") and
// after ("X*") strengthening. The window paints the list; this code decides
// every coordinate.

#include <vector>

#include "drawing/Sketch.h"
#include "model/SectionRecord.h"

namespace hpc::beamcolumn {

// Canvas size at design, twips.
inline constexpr double kSketchCanvasWidth = 4695;
inline constexpr double kSketchCanvasHeight = 4095;

// What the sketch reads from the window besides the record.
struct SketchOptions {
    bool jacket = false; // strengthenBox ticked
    bool coverRemoval = false; // coverRemovalBox ticked
    bool column = false; // columnOption selected
    // The neutral axes a calculation has found. An analysis stopped by its
    // axial-load check (or cut short by a run-time error) found none, and its
    // axis is not drawn.
    bool existingAxisFound = true;
    bool jacketedAxisFound = true;
    double canvasWidth = kSketchCanvasWidth;
    double canvasHeight = kSketchCanvasHeight;
};

// Appends the sketch of `p` to `items`. A run-time error (a zero width or depth,
// both bar areas 0, an overflowing sum of dimensions) throws runtime::RuntimeError
// and leaves in `items` what was drawn up to that point.
void drawSection(const SectionRecord& p, const SketchOptions& options, std::vector<SketchItem>& items);

} // namespace hpc::beamcolumn
