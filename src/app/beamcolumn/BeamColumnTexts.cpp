/*
 * Holds the beam/column window's fixed texts and result layout as constant tables. Each WindowText
 * ties a control name and a property (caption or tooltip) to its Italian, Spanish and English
 * wording; windowTexts and italianOnlyTexts hand these tables out as spans. resultPanels groups
 * the result boxes into pairs of facing panels, and each row pairs the existing section's result
 * with the strengthened section's result, each with a ResultId, an HTML-marked symbol and a unit.
 * The tables are const and live for the whole program, so a returned span stays valid and needs no
 * copy.
 */
#include "app/beamcolumn/BeamColumnTexts.h"

#include <array>

#include "beamcolumn/DesignActionTexts.h"

namespace hpcapp::beamcolumn {

namespace {

// One-letter aliases for the property each entry sets: C marks the control's caption, T its
// tooltip. They keep the long table below readable.
constexpr TextProperty C = TextProperty::Caption;
constexpr TextProperty T = TextProperty::Tooltip;

// The std::array deduces its element type and length from the entries, so adding or removing a row
// needs no count to change. The same control may appear more than once with different properties,
// as Label44 does with a caption and a tooltip. Some cells are nullptr for one language, as in the
// txDec(6) and txMRd rows. Shared constants such as kNeutralAxisItalian let the existing and
// strengthened rows reuse one wording. The Azioni row takes its three words from
// actionWords::title, so the button matches the design-action texts.
const std::array kTexts = {
    // Menus, buttons and header panels.
    WindowText{"Solaio", C, "Passa a Solaio", "Ir a forjados", "Go to Floor"},
    WindowText{"Guida", C, "Guida", "Guìa", "Guide"},
    WindowText{"Azioni", C, hpc::beamcolumn::actionWords::title.italian, hpc::beamcolumn::actionWords::title.spanish,
               hpc::beamcolumn::actionWords::title.english},
    WindowText{"pVisualizza", C, "Visualizza Dominio", "Dominio de Interacción", "Show Interaction Domain"},
    // Member type.
    WindowText{"optTrave", C, "Trave", "Viga", "Beam"},
    WindowText{"optPilastro", C, "Pilastro", "Pilar", "Column"},
    // Existing section.
    WindowText{"txInt(1)", T, "Base della sezione esistente", "Base", "Section Width"},
    WindowText{"txInt(2)", T, "Altezza della sezione esistente", "Canto", "Section Height"},
    WindowText{"txInt(3)", T, "Copriferro", "Recubrimiento a eje de armadura", "Cover"},
    WindowText{"txInt(4)", T, "Area di Acciaio in Trazione", "Área de armadura a tracción",
               "Area of Steel in Bottom Side"},
    WindowText{"txInt(5)", T, "Area di acciaio in compressione", "Área de armadura a compresión",
               "Area of Steel in Top Side"},
    WindowText{"txInt(6)", T, "Diametro delle staffe", "Diámetro de los estribos (acero transversal)",
               "Diameter of Stirrups"},
    WindowText{"txInt(7)", T, "Passo delle staffe", "Separación entre estribos", "Sapcing of Stirrups"},
    WindowText{"Label3(15)", C, "staffe", "Estr.", "Stirr."},
    WindowText{"Label3(17)", C, "staffe", "Estr.", "Stirr."},
    WindowText{"txDec(2)", T, "Tensione media di snervamento dell'acciao esistente",
               "Resistencia a tracción media del acero", "Mean Tensile strength of Steel"},
    WindowText{"txDec(3)", T, "Sforzo normale sollecitante", "Esfuerzo Normal Previa de Refuerzo",
               "Existing Axial Load"},
    // Jacket.
    WindowText{"txInt(8)", T, "Spessore del ringrosso (vedi figura)", "Espesor del refuerzo", "Enlarge Thickness"},
    WindowText{"txInt(9)", T, "Spessore del ringrosso (vedi figura)", "Espesor del refuerzo", "Enlarge Thickness"},
    WindowText{"txInt(10)", T, "Spessore del ringrosso (vedi figura)", "Espesor del refuerzo", "Enlarge Thickness"},
    WindowText{"txInt(11)", T, "Spessore del ringrosso (vedi figura)", "Espesor del refuerzo", "Enlarge Thickness"},
    WindowText{"txInt(12)", T, "Altezza del solaio", "Espesor del forjado", "Floor Thickness"},
    WindowText{"txDec(4)", T, "Resistenza caratteristica a compressione del Strativ HPC",
               "Res. a compresión caracteris. de Strativ HPC", "Characteristic Compressive Strength of Strativ HPC"},
    WindowText{"txDec(5)", T, "Modulo elastico a compressione del Strativ HPC",
               "Moduló Elasticó  a compresión de Strativ HPC", "Elastic Modulus in Compression of Strativ HPC"},
    WindowText{"txDec(6)", T, nullptr, "Peso Unitario del Strativ HPC", "Self weight of Stratov HPC"},
    WindowText{"txDec(7)", T, "Resistenza a trazione caratteristica del Strativ HPC",
               "Res. a tración caracteris. de Strativ HPC", "Characteristic Tensile Strength of Strativ HPC"},
    WindowText{"txDec(8)", T, kStressBlockDepthItalian, "Stress Block Factor", "Stress Block Coefficient"},
    WindowText{"txDec(9)", T, kStressBlockStrengthItalian, "Stress Block Factor", "Stress Block Coefficient"},
    WindowText{"Label45", C, "Rinforzo Simmetrico", "Refuerzo Simétrico", "Simmetric reinforcement"},
    WindowText{"Label44", C, "Rimozione del Copriferro", "Remoción del Recubrim.", "Cover Removing"},
    WindowText{"Label44", T, "Clicca per Info", "Clicar por Info", "Click for Info"},
    // Material presets.
    WindowText{"Label75", C,
               "I valori delle resistenze dei materiali assunti alla base del calcolo, nel caso di strutture "
               "esistenti, sono i valori medi derivanti dalle prove in situ. Qualora quesio valore non fossero "
               "disponibili è possibile fare riferimento al punto 11.2.10.1 delle NTC secondo cui:",
               kStrengthInfoSpanish, kStrengthInfoEnglish},
    // Results.
    WindowText{"Text1", T, "Sforzo normale massimo sopportabile dalla sezione non Rinforzata",
               "Esfuerzo Normal Resistente", "Resisting Axial Load"},
    WindowText{"Txfcd", T, "Resistenza di calcolo a compressione del calcestruzzo esistente",
               "Resistencia a compresión de calculo del hormigon", "Design Compressive Strength of Concrete"},
    WindowText{"TxFyd", T, "Resistenza a trazione di calcolo dell'acciaio esistente", "Limite de cálculo del acero",
               "Design Tensile Strength of Steel"},
    WindowText{"txMRd", T, nullptr, "Momento último de la sección a reforzar",
               "Ultimate Moment of Unreinforced Section"},
    WindowText{"txasse", T, kNeutralAxisItalian, "Eje neutro", kNeutralAxisEnglish},
    WindowText{"txepssup", T, kUpperStrainItalian, "Deformación de aramdura compresa. Positiva se de compresión",
               kUpperStrainEnglish},
    WindowText{"txepsinf", T, kLowerStrainItalian, "Deformación de aramdura traccionadas. Positiva se de compresión",
               kLowerStrainEnglish},
    WindowText{"Text4", T, "Sforzo normale massimo sopportabile dalla sezione Rinforzata", "Esfuerzo Normal Resistente",
               "Resisting Axial Load of Reinforced Section"},
    WindowText{"txffcd", T, "Resistenza a compressione di calcolo del Strativ HPC",
               "Resistencia a compresión de calculo del Strativ HPC", "Design Compressive Strength of Strativ HPC"},
    WindowText{"TxFftd", T, "Resistenza a trazione di calcolo del Strativ HPC",
               "Resistencia a tracción de calculo del Strativ HPC", "Design Tensile Strength of Strativ HPC"},
    WindowText{"txasse_post", T, kNeutralAxisItalian, "Eje neutro", kNeutralAxisEnglish},
    WindowText{"txepssup_post", T, kUpperStrainItalian, "Deformación de armadura compresa. Positiva se de compresión",
               kUpperStrainEnglish},
    WindowText{"txepsinf_post", T, kLowerStrainAfterItalian,
               "Deformación de armadura traccionadas. Positiva se de compresión", kLowerStrainEnglish},
    WindowText{"txVRd", T, "Taglio Resistente prima del Rinforzo", "Resistencia inicial a cortante",
               "Shear strength of unreinforced section"},
    WindowText{"txVRdc", T, "Aliquota di resistenza al taglio dovuta alla biella compressa",
               "Contribución de hormigón a Cortante", "Shear strength of Concrete"},
    WindowText{"txVRds", T, "Aliquota di resistenza al taglio dovuta alle staffe, non varia con il rinforzo",
               "Contribución de estribos a Cortante", "Shear strength of Stirrups"},
    WindowText{"txVRd2", T, "Taglio Resistente dopo il Rinforzo", "Resistencia final a Cortante",
               "Shear strength of reinforced section"},
    WindowText{"txVRdc_post", T, "Aliquota di resistenza al taglio dovuta alla biella compressa",
               "Contribución de hormigón a cortante", "Shear strength of Concrete"},
    WindowText{"txVRdf", T, "Aliquota di resistenza al taglio dovuta al solo rinforzo",
               "Contribución de Strativ HPC a cortante", "Shear strength of Strativ HPC"},
};

// These entries carry Italian wording only, with nullptr for Spanish and English. They are kept
// apart from kTexts so that callers can treat them on their own.
const std::array kItalianOnly = {
    WindowText{"Label7(8)", T, "Clicca per Info", nullptr, nullptr},
    WindowText{"StaffeEq(11)", T, "Clicca per Info", nullptr, nullptr},
};

} // namespace

// Both spans view arrays at namespace scope, so they never dangle. A caller may keep them across
// calls.
std::span<const WindowText> windowTexts() { return kTexts; }
std::span<const WindowText> italianOnlyTexts() { return kItalianOnly; }

// Three panel pairs, in order: axial resistance with the design strengths (three rows), moment
// with neutral axis and the two strains (four rows), then shear with its shares (three rows). In
// every row the first cell is the existing section and the second is the strengthened one.
std::span<const FacingPanels<ResultRow>> resultPanels()
{
    using hpc::beamcolumn::ResultId;
    // A function-local static is built on the first call, and C++ makes that first call's
    // initialisation thread-safe. Later calls reuse the same array. The strain rows pass nullptr
    // as their unit. In the shear panel's last row, the stirrups' share of the existing section
    // faces the jacket's share V_Rd,f.
    static const FacingPanels<ResultRow> panels[] = {
        {{"asxPanel14", "asxPanel13"},
         {{{{ResultId::axialExisting, "N<sub>Rd</sub>", "[kN]"},
            {ResultId::axialStrengthened, "N*<sub>Rd</sub>", "[kN]"}}},
          {{{ResultId::fcd, "f<sub>cd</sub>", "[MPa]"}, {ResultId::hpcFcd, "f*<sub>fcd</sub>", "[MPa]"}}},
          {{{ResultId::fyd, "f<sub>yd</sub>", "[MPa]"}, {ResultId::hpcFtd, "f*<sub>ftd</sub>", "[MPa]"}}}}},
        {{"asxPanel4", "asxPanel9"},
         {{{{ResultId::momentExisting, "M<sub>Rd</sub>", "[kNm]"},
            {ResultId::momentStrengthened, "M*<sub>Rd</sub>", "[kNm]"}}},
          {{{ResultId::axisExisting, "x", "[mm]"}, {ResultId::axisStrengthened, "x*", "[mm]"}}},
          {{{ResultId::topStrainExisting, "ε<sub>sup</sub>", nullptr},
            {ResultId::topStrainStrengthened, "ε*<sub>sup</sub>", nullptr}}},
          {{{ResultId::bottomStrainExisting, "ε<sub>inf</sub>", nullptr},
            {ResultId::bottomStrainStrengthened, "ε*<sub>inf</sub>", nullptr}}}}},
        {{"asxPanel7", "asxPanel10"},
         {{{{ResultId::shearExisting, "V<sub>Rd</sub>", "[kN]"},
            {ResultId::shearStrengthened, "V*<sub>Rd</sub>", "[kN]"}}},
          {{{ResultId::strutShearExisting, "V<sub>Rd,c</sub>", "[kN]"},
            {ResultId::strutShearStrengthened, "V*<sub>Rd,c</sub>", "[kN]"}}},
          {{{ResultId::stirrupShearExisting, "V<sub>Rd,s</sub>", "[kN]"},
            {ResultId::jacketShear, "V<sub>Rd,f</sub>", "[kN]"}}}}},
    };
    // The array converts to a span over its three elements. The span points into the static
    // object, so it outlives this call.
    return panels;
}

} // namespace hpcapp::beamcolumn
