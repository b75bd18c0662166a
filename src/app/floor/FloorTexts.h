#pragma once
// Captions, tooltips and menu texts of the floor window in its three
// languages, in one table; those both module windows show alike are in
// app/shell/WindowTexts. The window is built with the Italian texts; Spanish
// and English replace them once, when the window is first shown.

#include <span>
#include <variant>

#include "app/shell/FormWidgets.h"
#include "app/shell/WindowTexts.h"
#include "floor/FloorForm.h"

namespace hpcapp::floor {

std::span<const WindowText> windowTexts();

// Italian-only tooltips and captions that no other language replaces.
std::span<const WindowText> italianOnlyTexts();

// The result panels: each row a value of the existing section on the left and
// the same value of the topped section facing it, with their symbols and units
// (rich text; no unit where null). A row shows a result box or, for the HPC
// design strengths, a locked decimal box.
struct ResultRow {
    std::variant<hpc::floor::ResultId, hpc::floor::DecBox> shows;
    const char* symbol;
    const char* unit;
};
std::span<const FacingPanels<ResultRow>> resultPanels();

} // namespace hpcapp::floor
