#pragma once
// Tables of a window's captions, tooltips and menu texts in its three
// languages. A window is built with its Italian texts; Spanish and English
// replace them once, when the window is first shown.

#include <cstdint>
#include <span>

class QWidget;

namespace hpcapp {

enum class TextProperty { Caption, Tooltip };

struct WindowText {
    const char* element; // the control's object name, e.g. "txInt(4)"
    TextProperty property;
    const char* italian; // nullptr: no Italian text
    const char* spanish;
    const char* english;
};

// Picks the text of a language (1 Italian, 2 Spanish, 3 English); nullptr when
// the element has no text in that language.
const char* textOf(const WindowText& text, std::int16_t lingua);

// Writes the texts of `lingua` into the children of `window` named in the table:
// panel, button, label and menu captions, combo-box placeholders, tooltips.
void applyWindowTexts(QWidget& window, std::span<const WindowText> texts, std::int16_t lingua);

} // namespace hpcapp
