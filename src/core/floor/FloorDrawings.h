#pragma once
// The three to-scale drawings of the joist-and-slab section, as lists of drawing
// primitives in canvas twips (origin at the canvas's top-left corner, y down):
// the section itself with the topping and the bars (the large canvas), and the
// section before and after the topping with its neutral axis and compressed
// zone (the two small canvases). The window paints the lists; this code decides
// every coordinate.

#include <vector>

#include "drawing/Sketch.h"
#include "model/SectionRecord.h"

namespace hpc::floor {

// Canvas sizes at design, twips.
inline constexpr double kSectionCanvasWidth = 4692; // Picture1
inline constexpr double kSectionCanvasHeight = 2412;
inline constexpr double kAxisCanvasWidth = 2350; // Picture2 and Picture3
inline constexpr double kAxisCanvasHeight = 2136;

// What the drawings read from the window besides the record.
struct DrawingOptions {
    bool topping = false; // strengthenBox ticked
    bool midSpan = true; // mid-span: slab compressed; else the web is
};

// Each routine appends its drawing of `p` to `items`. A run-time error (a zero
// slab width or depth in the scale, both bar areas 0) throws runtime::RuntimeError
// and leaves in `items` what was drawn up to that point.

// The section, the topping when ticked, and the bars (Picture1).
void drawSection(const SectionRecord& p, const DrawingOptions& options, std::vector<SketchItem>& items);
// The section before the topping with the neutral axis "X" at neutralAxis (Picture2).
void drawExistingAxis(const SectionRecord& p, const DrawingOptions& options, std::vector<SketchItem>& items);
// The section with the topping and the neutral axis "X*" at neutralAxis_post
// (Picture3); without the topping the outline and the bars only.
void drawToppedAxis(const SectionRecord& p, const DrawingOptions& options, std::vector<SketchItem>& items);

} // namespace hpc::floor
