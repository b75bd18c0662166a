#pragma once
// Captions, tooltips and menu texts of the beam/column window in its three
// languages, in one table. The window is built with the Italian texts; Spanish
// and English replace them once, when the window is first shown.

#include <cstdint>
#include <span>

namespace hpcapp::beamcolumn {

enum class TextProperty { Caption, Tooltip };

struct WindowText {
    const char* element; // the control's object name, e.g. "txInt(4)"
    TextProperty property;
    const char* italian; // nullptr: no Italian text
    const char* spanish;
    const char* english;
};

std::span<const WindowText> windowTexts();

// Italian-only tooltips and captions that no other language replaces.
std::span<const WindowText> italianOnlyTexts();

// Picks the text of a language (1 Italian, 2 Spanish, 3 English); nullptr when
// the element has no text in that language.
const char* textOf(const WindowText& text, std::int16_t lingua);

} // namespace hpcapp::beamcolumn
