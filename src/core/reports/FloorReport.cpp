/*
 * Builds the floor section's report from the window's last calculation record. floorReport checks
 * that a calculation exists, then packs the record, the support or mid-span choice, the topping
 * flag, the language and the decimal separator into one Context. It then writes, in order: the
 * existing section with its design strengths; the topping, only when strengthened; the references;
 * the calculation page with one or two resistance tables; and the annex of drawings. Every writer
 * appends to the same ReportBuilder, so the order of calls is the order of the document, and each
 * writer inherits the style the previous one left.
 */
#include "reports/FloorReport.h"

#include <optional>
#include <stdexcept>

#include "floor/FloorDrawings.h"
#include "reports/ReportCommon.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

namespace hpc::reports {

namespace {

// Divisor that turns the post-topping moment from N·mm into kN·m: 125000000 N·mm becomes 125 kN·m.
constexpr double kNmmPerkNm = 1000000.0;

// Read-only inputs shared by every writer. p refers into the form's record, so a Context must not
// outlive the form it was built from.
struct Context {
    const SectionRecord& p;
    bool support; // hogging: web compressed, top bars in tension
    bool topping; // the section was calculated with its HPC topping
    ReportLanguage language;
    char separator;

    // Every number in the floor report goes through here, so all of them use the user's separator.
    std::string format(double value, const char* pattern) const { return runtime::format(value, pattern, separator); }
};

ReportTable geometryTable(const ReportBuilder& b, const Context& c)
{
    const ReportLanguage l = c.language;
    const SectionRecord& p = c.p;
    // The Italian table is created with eight rows but only seven are filled, so its last row
    // stays empty. The Spanish table has exactly seven.
    ReportTable t = b.newTable(l.italian ? 8 : 7, 3);
    fillRow(t, 1, {l.pick("Base Anima ", "Ancho del alma "), wholeNumber(p.b), " mm"});
    fillRow(t, 2, {l.pick("Larghezza Soletta", "Ancho del ala "), wholeNumber(p.Bs), " mm"});
    fillRow(t, 3, {l.pick("Altezza Totale", "Altura Total"), wholeNumber(p.H), " mm"});
    fillRow(t, 4, {l.pick("Altezza Soletta", "Altura de capa de compresión"), wholeNumber(p.hs), " mm"});
    fillRow(t, 5, {l.pick("Copriferro", "Recubrimiento"), wholeNumber(p.C), " mm"});
    fillRow(t, 6, {l.pick("Area di Acciaio Superiore", "Área de Acero Superior"), wholeNumber(p.Afsup), " mm²"});
    fillRow(t, 7, {l.pick("Area di Acciaio Inferiore", "Área de Acero Inferior"), wholeNumber(p.Afinf), " mm²"});
    t.columnWidths_pt = {200, 45, 35};
    t.rowsAlignedLeft = true;
    t.spaceAfter_pt = 6;
    return t;
}

// The resistances of one state of the section: before the topping, or after.
// The record holds the bar strains as the window shows them: compression
// positive, tension negative.
struct Resistances {
    // Moment in kN·m, neutral-axis depth and effective depth in mm, and shear and minimum shear in
    // N. The table divides both shears by 1000 to show them in kN.
    double moment_kNm, axis_mm, strainTop, strainBottom, shear_N, effectiveDepth_mm, minimumShear_N;
};

// Fills seven rows of label, symbol, value and unit into an eight-row table, starting at `first`:
// Italian uses rows 2 to 8, Spanish rows 1 to 7. `after` chooses fixed four-decimal strains
// instead of up to four decimals, and it changes only a few trailing spaces in labels and units.
ReportTable resistanceTable(const ReportBuilder& b, const Context& c, const Resistances& r, bool after)
{
    const ReportLanguage l = c.language;
    // The Italian table leaves its first row empty, the Spanish one its last.
    const int first = l.italian ? 2 : 1;
    // Converts newtons to kN before formatting: 15300 N is shown as 15.30 kN.
    auto kN = [&c](double newtons) { return c.format(newtons / 1000.0, kTwoDecimalsPattern); };
    const char* strainPattern = after ? kFourDecimalsPattern : kUpToFourDecimalsPattern;
    ReportTable t = b.newTable(8, 4);
    fillRow(t, first,
            {l.pick(after ? "Momento Resistente  " : "Momento Resistente ", "Momento Resistente "), "Mrd",
             c.format(r.moment_kNm, kTwoDecimalsPattern), " kNm"});
    fillRow(t, first + 1, {l.pick("Asse neutro", "Eje neutro"), "x", c.format(r.axis_mm, kWholePattern), " mm"});
    // strainRows may swap the two bars so that the compressed one comes first; the loop writes
    // them to rows first+2 and first+3.
    const std::array<StrainRow, 2> strains = strainRows(r.strainTop, r.strainBottom, l);
    int row = first + 2;
    for (const StrainRow& strain : strains)
        fillRow(t, row++, {strain.label, kGreekEpsilon, c.format(strain.strain, strainPattern), ""});
    fillRow(t, first + 4,
            {l.pick("Taglio Resistente ", after ? "Resistencia a Cortante" : "Resistencia a Cortante "), "Vrd",
             kN(r.shear_N), " kN"});
    fillRow(t, first + 5,
            {l.pick("Altezza Utile ", "Canto útil  "), "h ut", c.format(r.effectiveDepth_mm, kWholePattern),
             after ? "mm" : " mm"});
    fillRow(t, first + 6,
            {l.pick("Taglio Minimo ", after ? "Cortante Minimo " : "Cortante Minimo  "), "Vmin", kN(r.minimumShear_N),
             " kN"});
    // The last column, which holds the unit, is given a zero width.
    t.columnWidths_pt = l.italian ? std::vector<double>{200, 35, 45, 0} : std::vector<double>{200, 45, 55, 0};
    t.spaceAfter_pt = 3;
    return t;
}

// Writes the title, the shared section description with the floor geometry, the confidence
// sentence and the four design strengths with their footnote. When the topping was calculated, the
// title names the strengthened floor. The Italian and Spanish branches differ only in blank
// paragraphs and in where the line feeds fall.
void writeExistingSection(ReportBuilder& b, const Context& c)
{
    const ReportLanguage l = c.language;
    if (c.topping)
        writeTitle(b,
                   l.pick("SOLAIO IN C.A. RINFORZATO CON STRATIV HPC® Floor della Orvane S.p.A.",
                          "REFUERZO DE FORJADO DE H.A. CON STRATIV HPC® Floor de Orvane"),
                   13);
    else
        writeTitle(b, l.pick("VERIFICA DEL SOLAIO IN C.A. ESISTENTE", "COMPROBACIÓN DEL FORJADO DE H.A. EXISTENTE"),
                   13);

    writeSectionDescription(
        b,
        l.pick("L'elemento da rinforzare è un solaio  realizzato in cemento armato avente le seguenti "
               "caratteristiche geometriche:",
               "Características geométricas del elemento de forjado de hormigón armado a reforzar:"),
        [&c](const ReportBuilder& styled) { return geometryTable(styled, c); }, c.p, l, c.separator);
    if (l.italian) {
        b.text(confidenceSentence(c.p, l, c.separator) + "\n" + designValuesLead(l) + "\n");
        b.blankParagraph();
    } else {
        b.text(confidenceSentence(c.p, l, c.separator) + "\n");
        b.blankParagraph();
        b.text(designValuesLead(l));
    }
    // Given in designStrengthTable's row order: concrete bending, concrete shear, steel bending,
    // steel shear. The asterisk refers to the footnote written below.
    static constexpr const char* kItalianLabels[4] = {
        "Resistenza di Calcolo a Compressione del Calcestruzzo Esistente - Flessione ",
        "Resistenza di Calcolo a Compressione del Calcestruzzo Esistente - Taglio* ",
        "Resistenza di Calcolo a Trazione dell'Acciaio Esistente - Flessione",
        "Resistenza di Calcolo a Trazione dell'Acciaio Esistente - Taglio*"};
    static constexpr const char* kSpanishLabels[4] = {
        "Resistencia de Cálculo a Compresión del Hormigón Existente - Flexión  ",
        "Resistencia de Cálculo a Compresión del Hormigón Existente - Cortante*  ",
        "Resistencia de Cálculo a Tracción del Acero Existente - Flexión",
        "Resistencia de Cálculo a Tracción del Acero Existente - Cortante*"};
    b.add(designStrengthTable(b, c.p, l.italian ? kItalianLabels : kSpanishLabels, c.separator));

    if (l.italian) {
        for (int i = 0; i < 5; ++i) b.text(" \n");
        b.text(designStrengthFootnote(l) + "\n");
    } else {
        // Only the Spanish branch resets the font and size before its spacing; the Italian branch
        // keeps whatever style the table left.
        b.style.font = kReportFont;
        b.style.size_pt = 10;
        b.blankParagraph();
        b.blankParagraph();
        for (int i = 0; i < 3; ++i) b.text(" \n");
        b.text(designStrengthFootnote(l));
    }
}

// Opens a new page under a heading and describes the topping with its thickness hR as a whole
// number. It then places the floor picture in a one-by-two table and lists the HPC's
// characteristic and design strengths.
void writeTopping(ReportBuilder& b, const Context& c)
{
    const ReportLanguage l = c.language;
    const SectionRecord& p = c.p;
    b.mark();
    b.heading();
    b.pageBreak();
    b.text(std::string(l.pick(" INTERVENTO DI RINFORZO ", "REFUERZO DE LA SECCIÓN ")) + "\n");
    b.mark();
    b.body();
    const std::string thickness = wholeNumber(p.hR);
    b.text(l.italian ? " La sezione viene rinforzata con la realizzazione di una soletta estradossale di spessore " +
                           thickness +
                           " mm, costituita da una malta cementizia bicomponente colabile ad elevatissime "
                           "prestazioni meccaniche, ritiro compensato  ed elevata duttilità, Strativ HPC® Floor.\n"
                     : " La sección se refuerza colocando una capa superior, de " + thickness +
                           " mm de espesor, de mortero cementoso de elevadísima fluidez y altísimas prestaciones "
                           "mecánicas, con retracción compensada, fibrorreforzado y con elevada ductilidad, Strativ "
                           "HPC® Floor.\n");
    ReportTable picture = b.newTable(1, 2);
    picture.cell(1, 1).picture = ReportPicture::Floor;
    picture.spaceAfter_pt = 3;
    b.add(std::move(picture));
    b.style.justified = true;
    b.text(
        std::string(l.pick("Le caratteristiche meccaniche del Strativ HPC® Floor sono riportate nella scheda tecnica "
                           "allegata alla presente relazione, mentre per il calcolo si assumono le seguenti "
                           "caratteristiche:",
                           "Las caracterísitcas mecánicas de Strativ HPC® Floor son las que aparecen en su Ficha "
                           "Técnica, mientras que en el cálculo se toman las siguientes características")) +
        "\n");
    // fck_hpc is widened to double so that it fits HpcStrengths.
    b.add(hpcMaterialTable(b, {static_cast<double>(p.fck_hpc), p.fftk, p.ffcd, p.fftd}, l, c.separator));
}

// Names the checked section: over the supports, where the top fibres are in tension, or at
// mid-span, where the bottom fibres are. The results lead follows and says "before strengthening"
// only when the topping was calculated.
std::string sectionText(const Context& c)
{
    const ReportLanguage l = c.language;
    if (l.italian)
        return std::string("La verifica viene eseguita nella sezione ") + (c.support ? "agli Appoggi" : "in Campata") +
               " ovvero quella nella quale sono tese le fibre " + (c.support ? "superiori." : "inferiori.") + "\n" +
               resultsBeforeLead(l, c.topping);
    return std::string("La comprobación de la sección se realiza") + (c.support ? "apoyos" : "en luz") +
           " y sobre apoyos donde se estira la fibra " + (c.support ? "superior." : "inferior.") + "\n" +
           resultsBeforeLead(l, c.topping);
}

// Opens the calculation page and adds the existing section's resistance table. Without the topping
// it stops there. With the topping it adds the after-strengthening lead and a second table, with
// the moment converted to kN·m.
void writeCalculation(ReportBuilder& b, const Context& c)
{
    const ReportLanguage l = c.language;
    const SectionRecord& p = c.p;
    // The topping's stress block is the one typed in the window's boxes.
    std::optional<HpcBlock> hpc;
    if (c.topping) hpc = HpcBlock{"Strativ HPC® Floor", {p.lambda, p.eta}};
    // The long Spanish sentence is used only when hpc is set; otherwise writeCalculationOpening
    // uses its own sentence for the existing concrete.
    writeCalculationOpening(
        b, l,
        "Para el cálculo de secciones se utilizan los dominios de deformación definidos en el  Artículo 42. Estado "
        "Límite de Agotamiento frente a solicitaciones normales y para el hormigón se toma el diagrama rectangular "
        "simplificado de la EHE en su artículo 39.5, aplicado al hormigón existente y a la capa de compresión de "
        "refuerzo realizada con Strativ HPC® Floor:",
        hpc, c.separator);
    // Only the Spanish text gets a spacing paragraph before the section sentence.
    if (!l.italian) b.text(" \n");
    b.text(sectionText(c));
    b.add(
        resistanceTable(b, c, {p.MRd, p.neutralAxis, p.eps_sup, p.eps_inf, p.Vrd, p.effectiveDepth, p.Vrd_min}, false));
    if (!c.topping) return;
    b.text("\n");
    b.text(resultsAfterLead(l));
    // The moment after the topping is held in N*mm.
    b.add(resistanceTable(b, c,
                          {p.MRd_post / kNmmPerkNm, p.neutralAxis_post, p.eps_sup_post, p.eps_inf_post, p.Vrd_post,
                           p.effectiveDepth_post, p.Vrdf_min},
                          true));
}

// One drawing of the window, or nothing when the window could not draw it.
std::optional<SectionDrawing>
drawing(void (*draw)(const SectionRecord&, const floor::DrawingOptions&, std::vector<SketchItem>&),
        const SectionRecord& p, const floor::DrawingOptions& options, double width_twips, double height_twips)
{
    // The drawing starts with no items and the given canvas size; the draw function appends its
    // sketch items to it.
    SectionDrawing d{{}, width_twips, height_twips};
    // A RuntimeError from the draw function drops only that drawing, and the annex goes on without
    // it. Any other exception propagates out of the report.
    try {
        draw(p, options, d.items);
    } catch (const runtime::RuntimeError&) {
        return std::nullopt;
    }
    return d;
}

// The section as the window draws it after the calculation: the whole section,
// then the neutral axis before and (with the topping) after strengthening.
void writeAnnex(ReportBuilder& b, const floor::FloorForm& form, ReportLanguage l)
{
    // The options carry the strengthened flag and the mid-span flag, as the window uses them for
    // its drawings.
    const floor::DrawingOptions options{form.strengthened(), form.midSpan()};
    // Dereferencing the record relies on floorReport having checked that it exists.
    const SectionRecord& p = *form.record;
    std::vector<SectionDrawing> drawings;
    if (auto d = drawing(floor::drawSection, p, options, floor::kSectionCanvasWidth, floor::kSectionCanvasHeight))
        drawings.push_back(std::move(*d));
    if (auto d = drawing(floor::drawExistingAxis, p, options, floor::kAxisCanvasWidth, floor::kAxisCanvasHeight))
        drawings.push_back(std::move(*d));
    // The neutral axis after strengthening is drawn only for a section calculated with its
    // topping.
    if (options.topping)
        if (auto d = drawing(floor::drawToppedAxis, p, options, floor::kAxisCanvasWidth, floor::kAxisCanvasHeight))
            drawings.push_back(std::move(*d));
    // If no drawing succeeded, the annex page is not started at all, so the report never ends with
    // an empty annex.
    if (drawings.empty()) return;
    // The floor report has no interaction domain, so the heading names only the section.
    startPage(b, annexHeading(l, false));
    for (SectionDrawing& d : drawings) b.add(std::move(d));
}

} // namespace

// Throws before anything is written when there is no record or it is not calculated. A language
// equal to Italian selects the Italian text; any other value gets Spanish.
ReportDocument floorReport(const floor::FloorForm& form, std::int16_t language, char separator)
{
    if (!form.record || !form.record->calculated) throw std::logic_error("floor report without a calculation");
    const Context c{*form.record, form.support(), form.strengthened(), ReportLanguage{language == Italian}, separator};
    // The builder is given the floor's name in the report's language.
    ReportBuilder b(c.language.pick("solaio", "forjado"));
    writeExistingSection(b, c);
    // A section calculated without its topping gets the report of the existing
    // section only.
    if (c.topping) writeTopping(b, c);
    writeReferences(b, c.language, c.topping);
    writeCalculation(b, c);
    writeAnnex(b, form, c.language);
    // Returns the document accumulated by all the writers above.
    return b.finish();
}

} // namespace hpc::reports
