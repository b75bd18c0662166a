#include "reports/BeamColumnReport.h"

#include <optional>
#include <stdexcept>

#include "beamcolumn/DesignActionCheck.h"
#include "beamcolumn/DesignActionTexts.h"
#include "beamcolumn/ExistingSection.h"
#include "beamcolumn/JacketedSection.h"
#include "interaction/DomainChart.h"
#include "reports/ReportCommon.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

namespace hpc::reports {

namespace {

struct Context {
    const SectionRecord& p;
    bool column;
    bool jacket; // the section was calculated with its HPC jacket
    ReportLanguage language;
    char separator;
    // How each resisting moment was found, and the jacketed section's sizes.
    beamcolumn::FlexureOutcome existingFlexure = beamcolumn::FlexureOutcome::Balanced;
    beamcolumn::FlexureOutcome jacketedFlexure = beamcolumn::FlexureOutcome::Balanced;
    beamcolumn::JacketedGeometry geometry{};

    std::string format(double value, const char* pattern) const { return runtime::format(value, pattern, separator); }
};

ReportTable geometryTable(const ReportBuilder& b, const Context& c)
{
    const ReportLanguage l = c.language;
    const SectionRecord& p = c.p;
    ReportTable t = b.newTable(8, 3);
    fillRow(t, 1, {"Base ", wholeNumber(p.b), " mm"});
    fillRow(t, 2, {l.pick("Altezza", "Altura"), wholeNumber(p.H), " mm"});
    fillRow(t, 3, {l.pick("Copriferro", "Recubrimiento"), wholeNumber(p.C), " mm"});
    fillRow(t, 4, {l.pick("Area di Acciaio in trazione", "Área de acero traccionada"), wholeNumber(p.Afinf), " mm²"});
    fillRow(t, 5,
            {l.pick("Area di Acciaio in compressione", "Área de acero comprimida"), wholeNumber(p.Afsup), " mm²"});
    fillRow(t, 6, {l.pick("Diametro delle Staffe", "Diámetro de estribos"), wholeNumber(p.stirrupDiameter), " mm"});
    fillRow(t, 7, {l.pick("Passo delle Staffe", "Separación entre estribos"), wholeNumber(p.stirrupSpacing), " mm"});
    fillRow(t, 8,
            {l.pick("Sforzo Normale Sollecitante", "Esfuerzo solicitante normal"),
             c.format(p.Nsd / 1000.0, kWholePattern), " kN"});
    t.columnWidths_pt = {200, 45, 35};
    t.rowsAlignedLeft = true;
    t.spaceAfter_pt = 6;
    return t;
}

ReportTable jacketTable(const ReportBuilder& b, const Context& c)
{
    const SectionRecord& p = c.p;
    ReportTable t = b.newTable(1, 2);
    t.cell(1, 1).picture = c.column ? ReportPicture::Column : ReportPicture::Beam;
    const std::string last = c.column ? "h2 = " + wholeNumber(p.h2) : "H solaio = " + wholeNumber(p.q);
    t.cell(1, 2).text = "\nb1 = " + wholeNumber(p.b1) + " mm\nb2 = " + wholeNumber(p.b2) +
                        " mm\nh1 = " + wholeNumber(p.h1) + " mm\n" + last + " mm";
    t.spaceAfter_pt = 3;
    return t;
}

// The resistances of one state of the section: before strengthening, or after.
// The bar strains are signed as the window shows them: compression positive,
// tension negative.
struct Resistances {
    double axial_N, moment_kNm, axis_mm, strainTop, strainBottom, shear_N, strut_N, tie_N;
};

// The record holds the top bars' strain signed by the side of the neutral axis
// they lie on, and the bottom bars' strain tension positive; the window shows
// the latter with its sign turned.
Resistances resistancesBefore(const SectionRecord& p)
{
    return {p.NRd, p.MRd, p.neutralAxis, p.eps_sup, -p.eps_inf, p.Vrd, p.Vrdc, p.Vrds};
}

Resistances resistancesAfter(const SectionRecord& p)
{
    return {p.NRd_max,       p.MRd_post, p.neutralAxis_post, p.eps_sup_post,
            -p.eps_inf_post, p.Vrd_post, p.Vrdc_post,        p.Vrdf};
}

// Without a moment (a tension beyond the section's capacity) its cells, the
// neutral axis's and the strains' stay empty, as in the window.
ReportTable resistanceTable(const ReportBuilder& b, const Context& c, const Resistances& r, bool after)
{
    const bool flexure =
        (after ? c.jacketedFlexure : c.existingFlexure) != beamcolumn::FlexureOutcome::TensionBeyondCapacity;
    auto shown = [flexure](std::string text) { return flexure ? text : std::string(); };
    const ReportLanguage l = c.language;
    const std::string trailing = after ? " " : "";
    auto kN = [&c](double newtons) { return c.format(newtons / 1000.0, kUpToTwoDecimalsPattern); };
    ReportTable t = b.newTable(8, 4);
    fillRow(t, 1, {l.pick("Sforzo Normale Massimo ", "Máxima Resistencia a Compresión "), "Nrd", kN(r.axial_N), " kN"});
    fillRow(t, 2, {"Momento Resistente ", "Mrd", shown(c.format(r.moment_kNm, kUpToTwoDecimalsPattern)), " kNm"});
    fillRow(t, 3, {l.pick("Asse neutro", "Eje neutro"), "x", shown(c.format(r.axis_mm, kWholePattern)), " mm"});
    const std::array<StrainRow, 2> strains = strainRows(r.strainTop, r.strainBottom, l);
    int row = 4;
    for (const StrainRow& strain : strains)
        fillRow(t, row++, {strain.label, kGreekEpsilon, shown(c.format(strain.strain, kUpToFourDecimalsPattern)), ""});
    fillRow(t, 6, {l.pick("Taglio Resistente ", "Resistencia a Cortante  "), "Vrd", kN(r.shear_N), " kN"});
    fillRow(t, 7,
            {l.italian ? "Resistenza della Biella Compressa "
                       : "Resistencia de agotamiento por compresión oblicua en el alma" + trailing,
             "Vrdc", kN(r.strut_N), " kN"});
    // After strengthening the last row is the jacket's share of the shear
    // resistance, under the symbol of the stirrups' share.
    const std::string tieLabel =
        l.italian ? (after ? "Resistenza al Taglio del solo Rinforzo " : "Resistenza dell'Armatura Trasversale ")
                  : "Resistencia de agotamiento por tracción en el alma" + trailing;
    fillRow(t, 8, {tieLabel, "Vrds", kN(r.tie_N), " kN"});
    t.columnWidths_pt = l.italian ? std::vector<double>{200, 35, 45, 0} : std::vector<double>{300, 45, 45, 0};
    t.spaceAfter_pt = 3;
    return t;
}

void writeExistingSection(ReportBuilder& b, const Context& c)
{
    const ReportLanguage l = c.language;
    if (c.jacket)
        writeTitle(b,
                   l.pick("SEZIONE IN C.A. RINFORZATA CON STRATIV HPC® della Orvane S.p.A.",
                          "REFUERZO DE SECCIÓN DE H.A. CON STRATIV HPC® de Orvane"),
                   14);
    else
        writeTitle(
            b, l.pick("VERIFICA DELLA SEZIONE IN C.A. ESISTENTE", "COMPROBACIÓN DE LA SECCIÓN DE H.A. EXISTENTE"), 14);

    const std::string member = c.column ? l.pick("un pilastro", "un pilar") : l.pick("una trave", "una viga");
    writeSectionDescription(
        b,
        l.italian ? "L'elemento da rinforzare è " + member +
                        " realizzato in cemento armato avente le seguenti caratteristiche geometriche:"
                  : "El elemento a reforzas es " + member +
                        " de hormigón armado con las siguientes características geométricas:",
        [&c](const ReportBuilder& styled) { return geometryTable(styled, c); }, c.p, l, c.separator);
    b.text(confidenceSentence(c.p, l, c.separator) + "\n" + designValuesLead(l) + "\n");
    if (l.italian) b.blankParagraph();
    static constexpr const char* kItalianLabels[4] = {
        "Resistenza di calcolo a Compressione del Calcestruzzo Esistente - Flessione ",
        "Resistenza di calcolo a Compressione del Calcestruzzo Esistente - Taglio* ",
        "Resistenza di Calcolo a Trazione dell'Acciaio Esistente - Flessione",
        "Resistenza di Calcolo a Trazione dell'Acciaio Esistente - Taglio*"};
    static constexpr const char* kSpanishLabels[4] = {
        "Resistencia de Cálculo a Compresión del Hormigón Existente - Flexión  ",
        "Resistencia de Cálculo a Compresión del Hormigón Existente - Cortante* ",
        "Resistencia de Cálculo a Tracción del Acero Existente - Flexión",
        "Resistencia de Cálculo a Tracción del Acero Existente - Cortante*"};
    ReportTable design = designStrengthTable(b, c.p, l.italian ? kItalianLabels : kSpanishLabels, c.separator);
    design.spaceAfter_pt = 1;
    design.rowsAlignedLeft = true;
    b.add(std::move(design));

    for (int i = 0; i < (l.italian ? 7 : 2); ++i) b.text(" \n");
    if (!l.italian) b.style.size_pt = 10;
    b.text(designStrengthFootnote(l));
}

void writeJacket(ReportBuilder& b, const Context& c)
{
    const ReportLanguage l = c.language;
    b.mark();
    b.mark();
    b.heading();
    b.pageBreak();
    b.text(std::string(l.pick(" INTERVENTO DI RINFORZO ", " REFUERZO DE LA SECCIÓN ")) + "\n");
    b.mark();
    b.body();
    b.text(std::string(l.pick(" La sezione viene ringrossata, secondo lo schema riportato di seguito,  con una malta "
                              "cementizia bicomponente colabile ad elevatissime prestazioni meccaniche, ritiro "
                              "compensato  ed elevata duttilità, Strativ HPC®.",
                              " La sección se refuerza recreciendo, según el esquema que figura abajo, con mortero "
                              "cementoso bicomponente fluido, con elevadísimas prestaciones mecánicas, de retracción "
                              "compensada, fibrorreforzado y de elevada ductilidad, Strativ HPC®.")) +
           "\n");
    b.add(jacketTable(b, c));
    b.style.justified = true;
    b.text(std::string(l.pick("Le caratteristiche meccaniche del Strativ HPC® sono riportate nella scheda tecnica "
                              "allegata alla presente relazione, mentre per il calcolo si assumono le seguenti "
                              "caratteristiche:",
                              "Las caracterísitcas mecánicas de Strativ HPC® son las que aparecen en su Ficha "
                              "Técnica, mientras que en el cálculo se toman las siguientes características:")) +
           "\n");
    const SectionRecord& p = c.p;
    // The characteristic tensile strength is the one typed in the window (f*Ftk),
    // the one its design value fFtd = fFtk / 1.5 comes from.
    b.add(hpcMaterialTable(b, {static_cast<double>(p.fck_hpc), p.fftk, p.ffcd, p.fftd}, l, c.separator));
}

// What the table above does not say: a moment read from the section's domain
// or limited to it, or none at all beyond the tensile capacity.
void writeFlexureNote(ReportBuilder& b, const Context& c, bool after)
{
    using beamcolumn::FlexureOutcome;
    const ReportLanguage l = c.language;
    switch (after ? c.jacketedFlexure : c.existingFlexure) {
    case FlexureOutcome::Balanced: return;
    case FlexureOutcome::AxisOutsideSection:
        b.text(std::string(l.pick("L'asse neutro cade fuori dalla sezione: il momento resistente è quello del dominio "
                                  "di interazione M-N allo sforzo normale sollecitante.",
                                  "El eje neutro cae fuera de la sección: el momento resistente es el del dominio de "
                                  "interacción M-N con el esfuerzo normal solicitante.")) +
               "\n");
        return;
    case FlexureOutcome::MomentLimitedToDomain:
        b.text(std::string(l.pick("Il momento resistente è limitato a quello del dominio di interazione M-N allo "
                                  "sforzo normale sollecitante.",
                                  "El momento resistente se limita al del dominio de interacción M-N con el esfuerzo "
                                  "normal solicitante.")) +
               "\n");
        return;
    case FlexureOutcome::TensionBeyondCapacity: {
        const double capacity_N =
            after ? beamcolumn::jacketedTensileCapacity(c.p, c.geometry) : beamcolumn::existingTensileCapacity(c.p);
        b.text(std::string(l.pick("Lo sforzo normale di trazione supera la resistenza a trazione della sezione (",
                                  "El esfuerzo normal de tracción supera la resistencia a tracción de la sección (")) +
               c.format(capacity_N / 1000.0, kWholePattern) +
               l.pick(" kN): la sezione non porta momento flettente.", " kN): la sección no resiste momento flector.") +
               "\n");
        return;
    }
    }
}

void writeCalculation(ReportBuilder& b, const Context& c)
{
    const ReportLanguage l = c.language;
    const SectionRecord& p = c.p;
    std::optional<HpcBlock> hpc;
    if (c.jacket) hpc = HpcBlock{"Strativ HPC®", {p.lambda, p.eta}};
    writeCalculationOpening(
        b, l,
        " Para el cálculo de secciones se utilizan los dominios de deformación definidos en el  Artículo 42. Estado "
        "Límite de Agotamiento frente a solicitaciones normales y para el hormigón se toma el diagrama rectangular "
        "simplificado de la EHE en su artículo 39.5, aplicado al hormigón existente y a al mortero Strativ HPC®",
        hpc, c.separator);
    b.text(" \n");
    b.style.justified = true;
    b.text(resultsBeforeLead(l, c.jacket));
    b.add(resistanceTable(b, c, resistancesBefore(p), false));
    writeFlexureNote(b, c, false);
    if (!c.jacket) return;
    b.text("\n");
    b.text(resultsAfterLead(l));
    b.add(resistanceTable(b, c, resistancesAfter(p), true));
    writeFlexureNote(b, c, true);
}

// The M-N domains as the viewer draws them from the files of the calculation,
// with the design actions as markers, or nothing when there are none to draw.
std::optional<SectionDrawing> domainChart(const std::filesystem::path& folder, char separator, bool strengthened,
                                          std::vector<ChartAction> actions)
{
    if (folder.empty()) return std::nullopt;
    DomainChart chart;
    try {
        if (!layOutDomainChart(DomainChartInput{folder, separator, strengthened, "", "", std::move(actions)}, chart))
            return std::nullopt;
    } catch (const runtime::RuntimeError&) {
        return std::nullopt;
    }
    keepDomainsWithAxisTitles(chart);
    return SectionDrawing{std::move(chart.items), kDomainCanvasWidth, kDomainCanvasHeight};
}

// Widths of the actions' columns: name, N, M, V, two safety factors or moment
// ratios, two shear ratios and the verdict; about the width of the text.
const std::vector<double> kActionColumnWidths_pt{70, 45, 50, 45, 55, 55, 45, 50, 65};

// The table of design actions with each one's safety factors (a column) or
// ratios (a beam), and the line naming the governing action and the verdict.
void writeActions(ReportBuilder& b, const beamcolumn::ActionTableTexts& texts, ReportLanguage l)
{
    b.style.bold = true;
    b.text(l.pick(beamcolumn::actionWords::title.italian, beamcolumn::actionWords::title.spanish));
    b.mark();
    b.style.bold = false;
    const int rows = static_cast<int>(texts.rows.size()) + 1;
    const int columns = static_cast<int>(texts.headers.size());
    ReportTable t = b.newTable(rows, columns);
    auto fill = [&t](int row, const std::vector<std::string>& cells) {
        for (int c = 1; c <= t.columns; ++c) t.cell(row, c).text = cells[static_cast<std::size_t>(c - 1)];
    };
    fill(1, texts.headers);
    for (int r = 2; r <= rows; ++r) fill(r, texts.rows[static_cast<std::size_t>(r - 2)]);
    t.columnWidths_pt = kActionColumnWidths_pt;
    t.spaceAfter_pt = 3;
    b.add(std::move(t));
    b.text(texts.summary + "\n");
}

// The section as the window sketches it after the calculation, with both
// neutral axes; for a column its interaction domains with the design actions
// on them, and the table of the actions when the calculation checked them.
void writeAnnex(ReportBuilder& b, const beamcolumn::BeamColumnForm& form, ReportLanguage l, char separator,
                const std::filesystem::path& domainFolder)
{
    beamcolumn::SketchOptions options;
    options.jacket = form.strengthenBox;
    options.coverRemoval = form.coverRemovalBox;
    options.column = form.isColumn();
    SectionDrawing drawing;
    try {
        beamcolumn::drawSection(*form.record, options, drawing.items);
    } catch (const runtime::RuntimeError&) {
        return; // a section the window cannot sketch has no annex either
    }
    const std::span<const beamcolumn::NamedAction> actions = form.designActions;
    std::optional<beamcolumn::ActionCheck> check;
    if (!actions.empty()) check = beamcolumn::checkActions(form, actions, separator);
    if (check && !check->checked) check.reset();
    std::optional<SectionDrawing> domains;
    if (form.isColumn())
        domains = domainChart(domainFolder, separator, form.strengthenBox,
                              check ? beamcolumn::chartActions(*check, actions) : std::vector<ChartAction>{});
    startPage(b, annexHeading(l, domains.has_value()));
    b.add(std::move(drawing));
    if (domains) b.add(std::move(*domains));
    if (check)
        writeActions(b, beamcolumn::actionTableTexts(*check, actions, l.italian ? Italian : Spanish, separator), l);
}

} // namespace

ReportDocument beamColumnReport(const beamcolumn::BeamColumnForm& form, std::int16_t language, char separator,
                                const std::filesystem::path& domainFolder)
{
    if (!form.record || !form.record->calculated) throw std::logic_error("beam/column report without a calculation");
    const Context c{*form.record, form.isColumn(),      form.strengthenBox,   ReportLanguage{language == Italian},
                    separator,    form.existingFlexure, form.jacketedFlexure, {form.Btot, form.Htot, form.Arinf}};
    ReportBuilder b(c.column ? c.language.pick("pilastro", "pilar") : c.language.pick("trave", "viga"));
    writeExistingSection(b, c);
    // A section calculated without its jacket gets the report of the existing
    // section only.
    if (c.jacket) writeJacket(b, c);
    writeReferences(b, c.language, c.jacket);
    writeCalculation(b, c);
    writeAnnex(b, form, c.language, separator, domainFolder);
    return b.finish();
}

} // namespace hpc::reports
