#pragma once
// Captions, tooltips and menu texts of the beam/column window in its three
// languages, in one table; those both module windows show alike are in
// app/shell/WindowTexts. The window is built with the Italian texts; Spanish
// and English replace them once, when the window is first shown.

#include <span>

#include "app/shell/FormWidgets.h"
#include "app/shell/WindowTexts.h"
#include "beamcolumn/BeamColumnForm.h"

namespace hpcapp::beamcolumn {

using hpcapp::TextProperty;
using hpcapp::WindowText;

std::span<const WindowText> windowTexts();

// Italian-only tooltips and captions that no other language replaces.
std::span<const WindowText> italianOnlyTexts();

// The result panels: each row a result of the existing section on the left and
// the same result of the jacketed section facing it, with their symbols and
// units (rich text; no unit where null).
struct ResultRow {
    hpc::beamcolumn::ResultId id;
    const char* symbol;
    const char* unit;
};
std::span<const FacingPanels<ResultRow>> resultPanels();

} // namespace hpcapp::beamcolumn
