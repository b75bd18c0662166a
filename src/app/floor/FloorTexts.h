#pragma once
// Captions, tooltips and menu texts of the floor window in its three
// languages, in one table; those both module windows show alike are in
// app/shell/WindowTexts. The window is built with the Italian texts; Spanish
// and English replace them once, when the window is first shown.

#include <span>

#include "app/shell/WindowTexts.h"

namespace hpcapp::floor {

std::span<const WindowText> windowTexts();

// Italian-only tooltips and captions that no other language replaces.
std::span<const WindowText> italianOnlyTexts();

} // namespace hpcapp::floor
