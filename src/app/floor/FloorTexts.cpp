/*
 * Holds the floor window's fixed texts as static tables and hands them out as spans. Each
 * WindowText names a widget, says whether the text is its caption or its tooltip, and gives the
 * Italian, Spanish and English versions; the kItalianOnly entries leave Spanish and English null.
 * resultPanels describes three pairs of facing result panels, each row pairing a value of the
 * existing section with the strengthened one, which FloorWindow::buildResults lays out and binds.
 */
#include "app/floor/FloorTexts.h"

#include <array>

namespace hpcapp::floor {

namespace {

// Short aliases keep each table row readable.
constexpr TextProperty C = TextProperty::Caption;
constexpr TextProperty T = TextProperty::Tooltip;

// Italian text shared by both minimum-shear tooltips.
constexpr const char* kMinimumShearIt = "Taglio resistente minimo - NTC 4.1.2.1.3";
// The Spanish strain tooltips serve the boxes of both sections; the Italian and English ones come
// from shared constants.
constexpr const char* kUpperStrainEs = "Deformación de Armadura Superior. Positiva se de compresión";
constexpr const char* kLowerStrainEs = "Deformación de Armadura Inferior. Positiva se de compresión";

// The names are those the window gives its widgets, e.g. "Label16" and "Label38" head the two axis
// drawings, "optCampata" and "optAppoggi" are the top band's options, and "Guida" and "PilTra" are
// menu entries. Entries are grouped by window area: menus, section position, existing section,
// topping, design strengths, information panel and results.
const std::array kTexts = {
    // Menus, buttons and headings.
    WindowText{"Guida", C, "Guida", "Guía", "Guide"},
    WindowText{"PilTra", C, "Passa a Pilastro/Trave", "Ir a Viga  Pilar", "Go to Beams and Columns"},
    WindowText{"Label16", C, "Esistente", "Previa", "Existing"},
    WindowText{"Label38", C, " Rinforzata", "Reforzada", "Reinforced"},
    // Section position.
    WindowText{"optCampata", C, "Campata", "Centro de Vano", "Mid-Span"},
    WindowText{"optAppoggi", C, "Appoggi", "Apoyos", "Support"},
    // Existing section.
    WindowText{"txInt(1)", T, "Larghezza dell'anima ", "Base Alma", "Web Width"},
    WindowText{"txInt(2)", T, "Altezza della soletta", "Canto Ala", "Slab Heigth"},
    WindowText{"txInt(3)", T, "Copriferro", "Recubrimiento", "Cover"},
    WindowText{"txInt(4)", T, "Area di Acciaio Inferiore", "Área de Armadura Inferior", "Area of Steel - Lower Side"},
    WindowText{"txInt(5)", T, "Area di acciaio  Superiore", "Área de Armadura Superior", "Area of Steel - Upper Side"},
    WindowText{"txInt(6)", T, "Altezza del travetto", "Canto Alma", "Web Heigth"},
    WindowText{"txDec(2)", T, "Tensione media di snervamento dell'acciao esistente",
               "Resistencia a tracción media del acero", "Mean Tensile Strength of Steel"},
    WindowText{"txDec(3)", T, "Larghezza della Soletta", "Base Ala", "Slab Width"},
    // Topping.
    WindowText{"txInt(8)", T, "Spessore del rinforzo", "Espesor del Refuerzo", "Reinforcement Thickness"},
    WindowText{"txDec(0)", T, "Coefficiente parziale per i materiali", "Coeficiente Parcial de Materiales",
               "Partial Coefficient for Materials"},
    WindowText{"txDec(4)", T, "Resistenza caratteristica a compressione del Strativ HPC",
               "Resis. a compresión caracteris. del Strativ HPC", "Characteristic Compressive Strength of Strativ HPC"},
    WindowText{"txDec(5)", T, "Modulo elastico a compressione del Strativ HPC",
               "Modulo Elastico a compresión de Strativ HPC", "Elastic Modulus in Compression of Strativ HPC"},
    WindowText{"txDec(6)", T, kStressBlockStrengthItalian, "Factor por uso del diagrama rectangular",
               "Stress Block Coefficient"},
    WindowText{"txDec(7)", T, "Resistenza a trazione caratteristica del Strativ HPC",
               "Resis. a tración caracteris. de Strativ HPC", "Characteristic Tensile Strength of Strativ HPC"},
    WindowText{"txDec(10)", T, kStressBlockDepthItalian, "Factor por uso del diagrama rectangular",
               "Stress Block Coefficient"},
    // Design strengths.
    WindowText{"Txfcd", T, "Resistenza a compressione di calcolo del calcestruzzo esistente",
               "Resistencia a compresión de Cálculo del Hormigon", "Design Compressive Strength of Concrete"},
    WindowText{"Txfyd", T, "Resistenza a trazione di calcolo dell'acciaio esistente ",
               "Resistencia a tracción de Cálculo del Acero", "Design Tensile Strength of Steel"},
    WindowText{"txDec(8)", T, "Resistenza acompressione di calcolo del Strativ HPC",
               "Resistencia a compresión de Cálculo del Strativ HPC", "Design Compressive Strength of Strativ HPC"},
    WindowText{"txDec(9)", T, "Resistenza a trazionedi calcolo del Strativ HPC",
               "Resistencia a tracción de Cálculo del Strativ HPC", "Design Tensile Strength of Strativ HPC"},
    // Strength information panel.
    WindowText{"Label75", C,
               "I valori delle resistenze dei materiali assunti alla base del calcolo, nel caso di strutture "
               "esistenti, sono i valori medi derivanti dalle prove in situ. Qualora questi valori non fossero "
               "disponibili è possibile fare riferimento al § 11.2.10.1 delle NTC secondo cui:",
               kStrengthInfoSpanish, kStrengthInfoEnglish},
    // Results.
    WindowText{"txMRd", T, "Momento reistente della sezione non rinforzata", "Momento Ultimo en la Situación Previa",
               "Ultimate Moment of Unreinforced Section"},
    WindowText{"txasse", T, kNeutralAxisItalian, "Eje Neutro", kNeutralAxisEnglish},
    WindowText{"txepssup", T, kUpperStrainItalian, kUpperStrainEs, kUpperStrainEnglish},
    WindowText{"txepsinf", T, kLowerStrainItalian, kLowerStrainEs, kLowerStrainEnglish},
    WindowText{"txVRd", T, "Taglio Resistente della sezione non rinforzata", "Resistencia Inicial a Cortante",
               "Shear strength of unreinforced section"},
    WindowText{"txVRdc", T, "Altezza utile della sezione non rinforzata", "Altura Efectiva", "Effective depth"},
    WindowText{"txVRdmin", T, kMinimumShearIt, "Mínimo Resistencia a Cortante- ver NTC 4.1.2.1.3",
               "Minimun shear strength - see NTC 4.1.2.1.3"},
    WindowText{"txMRd2", T, "Momento reistente della sezione rinforzata", "Momento Ultimo en la Situación Reforzada",
               "Ultimate Moment of Reinforced Section"},
    WindowText{"txasse_post", T, "Distanza del'asse neutro dal lembo maggiormente compresso nella sezione rinforzata",
               "Eje Neutro", kNeutralAxisEnglish},
    WindowText{"txepssup_post", T, kUpperStrainItalian, kUpperStrainEs, kUpperStrainEnglish},
    WindowText{"txepsinf_post", T, kLowerStrainAfterItalian, kLowerStrainEs, kLowerStrainEnglish},
    WindowText{"txVRd2", T, "Taglio Resistente della sezione rinforzata",
               "Resistencia a Cortante en la Situación Reforzada", "Shear strength of reinforced section"},
    WindowText{"txVRdc_post", T, "Altezza utile della sezione dopo il rinforzo", "Altura Efectiva", "Effective depth"},
    WindowText{"txVRdfmin", T, kMinimumShearIt, "Mínimo Resistencia a Cortante- ver  NTC 4.1.2.1.3",
               "Minimun shear strength - see  NTC 4.1.2.1.3"},
};

// Shown in Italian whatever the language.
const std::array kItalianOnly = {
    WindowText{"optCampata", T, "Momento che tende le fibre inferiori", nullptr, nullptr},
    WindowText{"optAppoggi", T, "Momento che tende le fibre superiori", nullptr, nullptr},
    WindowText{"Label7(4)", T, "Clicca per Info", nullptr, nullptr},
};

} // namespace

// Both arrays have static storage, so the returned spans stay valid for the program's whole run.
std::span<const WindowText> windowTexts() { return kTexts; }
std::span<const WindowText> italianOnlyTexts() { return kItalianOnly; }

// Each panel pair names its left and right panels, then lists rows of two ResultRow, existing on
// the left and strengthened on the right.
std::span<const FacingPanels<ResultRow>> resultPanels()
{
    using hpc::floor::DecBox;
    using hpc::floor::ResultId;
    // Built once, on the first call. The first pair's right column holds DecBox rows, the locked
    // HPC design strengths, while every other row holds a ResultId.
    static const FacingPanels<ResultRow> panels[] = {
        {{"asxPanel16", "asxPanel17"},
         {{{{ResultId::fcd, "f<sub>cd</sub>", "[MPa]"}, {DecBox::fFcd, "f*<sub>Fcd</sub>", "[MPa]"}}},
          {{{ResultId::fyd, "f<sub>yd</sub>", "[MPa]"}, {DecBox::fFtd, "f*<sub>Ftd</sub>", "[MPa]"}}}}},
        {{"asxPanel4", "asxPanel9"},
         {{{{ResultId::momentExisting, "M<sub>Rd</sub>", "[kNm]"},
            {ResultId::momentStrengthened, "M*<sub>Rd</sub>", "[kNm]"}}},
          {{{ResultId::axisExisting, "X", "[mm]"}, {ResultId::axisStrengthened, "X*", "[mm]"}}},
          {{{ResultId::topStrainExisting, "ε<sub>s</sub>'", nullptr},
            {ResultId::topStrainStrengthened, "ε<sub>s</sub>'", nullptr}}},
          {{{ResultId::bottomStrainExisting, "ε<sub>s</sub>", nullptr},
            {ResultId::bottomStrainStrengthened, "ε<sub>s</sub>", nullptr}}}}},
        {{"asxPanel7", "asxPanel10"},
         {{{{ResultId::shearExisting, "V<sub>Rd</sub>", "[kN]"},
            {ResultId::shearStrengthened, "V*<sub>Rd</sub>", "[kN]"}}},
          {{{ResultId::strutShearExisting, "h utile", "[mm]"}, {ResultId::strutShearStrengthened, "h utile*", "[mm]"}}},
          {{{ResultId::minShearExisting, "V<sub>min</sub>", "[kN]"},
            {ResultId::minShearStrengthened, "V*<sub>min</sub>", "[kN]"}}}}},
    };
    // The C array converts to a span over its three panel pairs.
    return panels;
}

} // namespace hpcapp::floor
