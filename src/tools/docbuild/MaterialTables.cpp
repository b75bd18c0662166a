/*
 * Builds the mortar data-sheet tables as Markdown from the presets the program uses. Each public
 * function derives the design strengths from the presets: the compressive one is fck·αcc/γF and
 * the tensile one is fFtk/γF. The floor table also derives the tensile modulus and the cracking
 * strain. Each function then passes a list of Row to table. table picks each label by the
 * document's language code, formats each value with the language's decimal separator, and joins
 * the lines into one table.
 */
#include "MaterialTables.h"

#include <QStringList>

#include "Placeholders.h"
#include "beamcolumn/JacketPresets.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "runtime/Format.h"

namespace docbuild {

namespace {

// One property of the mortar: its name in Italian, Spanish and English, the
// symbol the windows show, the value and its unit.
struct Row {
    // Labels are UTF-8 text, converted with fromUtf8 when the table is written, so accented names
    // and symbols such as γ and ‰ keep their characters.
    const char* it;
    const char* es;
    const char* en;
    const char* symbol;
    double value;
    const char* pattern; // nullptr: the number as it is, without trailing zeros
    const char* unit;
};

// Any code other than "es" or "en" falls back to the Italian text, so an unexpected code still
// yields a complete table.
const char* pick(const DocumentLanguage& language, const char* it, const char* es, const char* en)
{
    if (language.code == QLatin1String("es")) return es;
    if (language.code == QLatin1String("en")) return en;
    return it;
}

// A row without a pattern uses the runtime's default number-to-text conversion. A row with a
// pattern, such as "0" or "0.00", uses the digit-pattern formatter. Both write the given
// separator.
QString valueText(const Row& row, char separator)
{
    if (!row.pattern) return QString::fromStdString(runtime::toText(row.value, separator));
    return QString::fromStdString(runtime::format(row.value, row.pattern, separator));
}

QString table(const DocumentLanguage& language, const std::initializer_list<Row>& rows)
{
    // The runtime formatters take a single char, so the separator is narrowed to Latin-1 once for
    // the whole table.
    const char separator = static_cast<char>(language.separator.toLatin1());
    QStringList lines;
    lines << QString::fromUtf8(pick(language, "| Proprietà | Simbolo | Valore | Unità |",
                                    "| Propiedad | Símbolo | Valor | Unidad |",
                                    "| Property | Symbol | Value | Unit |"));
    // The "--:" marker right-aligns the value column, so the decimal separators line up better.
    lines << QStringLiteral("|---|---|--:|---|");
    for (const Row& r : rows) {
        // The four-argument arg fills %1 to %4 in one pass, so a label or unit that itself
        // contains "%2" is not substituted again.
        lines << QStringLiteral("| %1 | %2 | %3 | %4 |")
                     .arg(QString::fromUtf8(pick(language, r.it, r.es, r.en)), QString::fromUtf8(r.symbol),
                          valueText(r, separator), QString::fromUtf8(r.unit));
    }
    // No newline follows the last row; the template text around the placeholder supplies the line
    // breaks.
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString jacketHpcTable(const DocumentLanguage& language)
{
    const auto& hpc = hpc::beamcolumn::kJacketHpcPresets;
    // Worked example: with fck 90, αcc 0.85 and γF 1.5, fFcd = 90·0.85/1.5 = 51, which the "0.00"
    // pattern shows as 51,00 in Italian.
    const double fFcd = hpc.fck_MPa * hpc.compressionFactor / hpc.partialFactor;
    const double fFtd = hpc.fFtk_MPa / hpc.partialFactor;
    // Rows with nullptr print the preset as stored, without trailing zeros. "0" rounds to a whole
    // number, and "0.00" always shows two decimals.
    return table(
        language,
        {
            {"Resistenza caratteristica a compressione", "Resistencia característica a compresión",
             "Characteristic compressive strength", "f*Fck", double(hpc.fck_MPa), nullptr, "MPa"},
            {"Resistenza caratteristica a trazione", "Resistencia característica a tracción",
             "Characteristic tensile strength", "f*Ftk", hpc.fFtk_MPa, nullptr, "MPa"},
            {"Modulo elastico a compressione", "Módulo elástico a compresión", "Elastic modulus in compression", "E*c",
             hpc.Ec_MPa, "0", "MPa"},
            {"Peso per unità di volume", "Peso por unidad de volumen", "Unit weight", "γc", double(hpc.density_kg_m3),
             "0", "kg/m³"},
            {"Coefficiente parziale", "Coeficiente parcial", "Partial factor", "γF", hpc.partialFactor, nullptr, "–"},
            {"Coefficiente per carichi di lunga durata", "Coeficiente de cargas de larga duración", "Long-term factor",
             "αcc", hpc.compressionFactor, "0.00", "–"},
            {"Resistenza di progetto a compressione", "Resistencia de cálculo a compresión",
             "Design compressive strength", "fFcd = αcc·f*Fck/γF", fFcd, "0.00", "MPa"},
            {"Resistenza di progetto a trazione", "Resistencia de cálculo a tracción", "Design tensile strength",
             "fFtd = f*Ftk/γF", fFtd, "0.00", "MPa"},
            {"Estensione dello stress block", "Profundidad del bloque de tensiones", "Stress-block depth factor", "λ",
             hpc.lambda, nullptr, "–"},
            {"Riduzione della resistenza nello stress block", "Reducción de la resistencia en el bloque",
             "Stress-block strength factor", "η", hpc.eta, nullptr, "–"},
        });
}

QString floorHpcTable(const DocumentLanguage& language)
{
    const auto& hpc = hpc::floor::kHpcPresets;
    const double fFcd = hpc.fck_MPa * hpc.compressionFactor / hpc.partialFactor;
    const double fFtd = hpc.fFtk_MPa / hpc.partialFactor;
    // The tensile modulus is the compression modulus divided by the preset's ratio. The symbol
    // column of its row is fixed text and does not change with the ratio.
    const double tensileModulus = hpc.Ec_MPa / hpc.tensileModulusRatio;
    // The cracking strain is multiplied by 1000 to show per mille. For example, fFtd 4 MPa over a
    // tensile modulus of 4000 MPa gives 0.001, shown as 1,00 ‰.
    return table(
        language,
        {
            {"Resistenza caratteristica a compressione", "Resistencia característica a compresión",
             "Characteristic compressive strength", "f ck*", hpc.fck_MPa, nullptr, "MPa"},
            {"Resistenza caratteristica a trazione", "Resistencia característica a tracción",
             "Characteristic tensile strength", "f Ftk*", hpc.fFtk_MPa, nullptr, "MPa"},
            {"Modulo elastico a compressione", "Módulo elástico a compresión", "Elastic modulus in compression", "E c*",
             hpc.Ec_MPa, "0", "MPa"},
            {"Modulo elastico a trazione", "Módulo elástico a tracción", "Elastic modulus in tension", "E c*/10",
             tensileModulus, "0", "MPa"},
            {"Coefficiente parziale", "Coeficiente parcial", "Partial factor", "γF", hpc.partialFactor, nullptr, "–"},
            {"Coefficiente per carichi di lunga durata", "Coeficiente de cargas de larga duración", "Long-term factor",
             "αcc", hpc.compressionFactor, "0.00", "–"},
            {"Resistenza di progetto a compressione", "Resistencia de cálculo a compresión",
             "Design compressive strength", "fFcd = αcc·f ck*/γF", fFcd, "0.00", "MPa"},
            {"Resistenza di progetto a trazione", "Resistencia de cálculo a tracción", "Design tensile strength",
             "fFtd = f Ftk*/γF", fFtd, "0.00", "MPa"},
            {"Deformazione a trazione di fessurazione", "Deformación de fisuración a tracción",
             "Tensile cracking strain", "εHPC = fFtd/(E c*/10)", 1000 * fFtd / tensileModulus, "0.00", "‰"},
            {"Estensione dello stress block", "Profundidad del bloque de tensiones", "Stress-block depth factor", "λ",
             hpc.lambda, nullptr, "–"},
            {"Riduzione della resistenza nello stress block", "Reducción de la resistencia en el bloque",
             "Stress-block strength factor", "η", hpc.eta, nullptr, "–"},
        });
}

} // namespace docbuild
