#pragma once
// The data-sheet tables of the HPC mortar, written from the presets the program
// itself uses, in the document's language and with its decimal separator.

#include <QString>

namespace docbuild {

struct DocumentLanguage;

// Markdown table of the jacket mortar (beam/column module).
QString jacketHpcTable(const DocumentLanguage& language);
// Markdown table of the topping mortar (floor module).
QString floorHpcTable(const DocumentLanguage& language);

} // namespace docbuild
