#pragma once
// The texts of a checked table of design actions, the same wherever the table
// is shown: the windows, the report's annex, the workbook, the web page and
// hpc-calc's readable table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "beamcolumn/DesignActionCheck.h"

namespace hpc::beamcolumn {

// A word of the table in the three interface languages.
struct ActionWord {
    const char* italian;
    const char* spanish;
    const char* english;
    std::string in(std::int16_t language) const; // Italian for 0
};

// The words every view of the table uses: the windows, the web page, the
// report and the workbook.
namespace actionWords {
inline constexpr ActionWord title{"Azioni di progetto", "Acciones de cálculo", "Design actions"};
inline constexpr ActionWord add{"Aggiungi", "Añadir", "Add"};
inline constexpr ActionWord remove{"Elimina", "Eliminar", "Delete"};
inline constexpr ActionWord paste{"Incolla", "Pegar", "Paste"};
inline constexpr ActionWord import{"Importa...", "Importar...", "Import..."};
} // namespace actionWords

// A ratio rounded up to two decimals, so a ratio just above 1 never shows "1,00".
std::string ratioText(double ratio, char decimalSeparator);
// As above; "-" when there is no ratio.
std::string ratioText(const std::optional<double>& ratio, char decimalSeparator);

// A safety factor as the viewer shows it; "-" when there is none.
std::string factorText(const std::optional<SafetyFactor>& factor, char decimalSeparator);

// An action's N, M or V as typed: up to 15 significant digits, no grouping.
std::string actionValueText(double value, char decimalSeparator);

// The governing action's figure: its lambda on the final domain (a column), or
// its largest ratio on the final section (a beam).
std::optional<double> governingFigure(const ActionCheck& check);

struct ActionTableTexts {
    std::vector<std::string> headers; // name, N, M, V, two lambdas or two moment ratios, two shear ratios, verdict
    std::vector<std::vector<std::string>> rows; // one per action, a cell per header
    std::string summary; // the governing action and whether every action holds
};

// The table in the interface language (Italian for 0).
ActionTableTexts actionTableTexts(const ActionCheck& check, std::span<const NamedAction> actions, std::int16_t language,
                                  char decimalSeparator);

} // namespace hpc::beamcolumn
