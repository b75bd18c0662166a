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

// The Spanish and English explanation of the strength information panel, the
// same in both module windows (their Italian texts differ slightly).
inline constexpr const char* kStrengthInfoSpanish =
    "En el caso de las estructuras existentes, los valores de resistencia de materiales utilizados en el "
    "cálculo deben ser los valores medios resultantes mediante ensayos in situ. Si estos valores no están "
    "disponibles puede tomarse el siguiente valor según Instrucción EHE-08:";
inline constexpr const char* kStrengthInfoEnglish =
    "In case of existing structures,values of materials strength used in the calculation should be the "
    "means values resulting by tests in situ. If these values are not available, it is possible to refer "
    "to clause 11.2.10.1 of the NTC:";

// Italian tooltips of the two stress-block factors of the HPC.
inline constexpr const char* kStressBlockDepthItalian =
    "Coefficiente che limita convezionalmente l'estensione del blocco  nello schema semplificato di stress block "
    "[EC2 3.1.7(3)]. Vedi \"Esempio di calcolo\"";
inline constexpr const char* kStressBlockStrengthItalian =
    "Coefficiente che riduce la resistenza a compressione della malta nello schema semplificato di stress block "
    "[EC2 3.1.7(3)]. Vedi \"Esempio di calcolo\"";

// Tooltips of the neutral axis and bar strains, before and after strengthening,
// that both module windows word alike in Italian and in English. The lower
// strain's Italian tooltip after strengthening is the one with a small "n".
inline constexpr const char* kNeutralAxisItalian = "Distanza del'asse neutro dal lembo maggiormente compresso";
inline constexpr const char* kNeutralAxisEnglish = "Neutral Axis";
inline constexpr const char* kUpperStrainItalian =
    "Deformazione massima dell'armatura superiore. Positiva se di compressione";
inline constexpr const char* kLowerStrainItalian =
    "Deformazione massima dell'armatura inferiore. Negativa se di trazione";
inline constexpr const char* kLowerStrainAfterItalian =
    "Deformazione massima dell'armatura inferiore. negativa se di trazione";
inline constexpr const char* kUpperStrainEnglish = "Strain of upper steel bars. Positive if compressive";
inline constexpr const char* kLowerStrainEnglish = "Strain of lower steel bars. Positive if compressive";

// The table of design actions: its buttons, and the title and filter of its
// import dialog (elements "actionsImportTitle", "actionsImportFilter"), and the
// dialog that shows it in the beam/column window ("actionsDialogTitle").
std::span<const WindowText> designActionTexts();
// The text of `element` in that table, in `language`.
const char* designActionText(const char* element, std::int16_t language);

// Picks the text of a language (1 Italian, 2 Spanish, 3 English); nullptr when
// the element has no text in that language.
const char* textOf(const WindowText& text, std::int16_t language);

// Writes the texts of `language` into the children of `window` named in the table:
// panel, button, label and menu captions, combo-box placeholders, tooltips.
void applyWindowTexts(QWidget& window, std::span<const WindowText> texts, std::int16_t language);

// Writes the texts of `language` into a module window: those both module windows
// show alike, letter for letter in every language (shared menus, the "Calcola"
// button, the section headers, the fcm tooltip, the strength information
// panel's lists and button, the project label), then the window's own `texts`.
void applyModuleWindowTexts(QWidget& window, std::span<const WindowText> texts, std::int16_t language);

} // namespace hpcapp
