/*
 * Holds the texts, tables and page openings shared by the floor and beam/column reports. Every
 * function takes a ReportLanguage and picks the Italian or the Spanish text, and numbers go
 * through runtime::format or runtime::toText with the caller's separator. Table builders create
 * their table from the builder so it keeps the builder's current style, fill it through fillRow
 * with rows and columns counted from 1, then set widths and spacing. The writers append text and
 * paragraph marks and change the builder's style in place, so each caller inherits the style the
 * previous writer left.
 */
#include "reports/ReportCommon.h"

#include "model/SectionMaterials.h"
#include "runtime/Format.h"

namespace hpc::reports {

// Equality is exact, so a factor such as 1.2000001 also gets level 0.
std::int16_t knowledgeLevel(double fc)
{
    // The factors are the three a user can select; anything typed into a project
    // file by hand gets level 0.
    if (fc == 1.0) return 3;
    if (fc == 1.2) return 2;
    if (fc == 1.35) return 1;
    return 0;
}

// Plain decimal digits with no grouping or separator: 250 gives "250".
std::string wholeNumber(std::int32_t value) { return std::to_string(value); }

// Texts fill columns 1, 2, 3 and so on, in order. Cells past the end of the list keep whatever
// they held.
void fillRow(ReportTable& table, int row, std::initializer_list<std::string> texts)
{
    int column = 1;
    for (const std::string& text : texts) table.cell(row, column++).text = text;
}

// Two rows, fcm then fym, each with two decimals and MPa. The 350 pt label column holds the long
// labels.
ReportTable materialTable(const ReportBuilder& builder, const SectionRecord& p, ReportLanguage language, char separator)
{
    ReportTable t = builder.newTable(2, 3);
    fillRow(t, 1,
            {language.pick("Resistenza media a Compressione del Calcestruzzo Esistente",
                           "Resistencia media a Compresión del Hormigón Existente"),
             runtime::format(p.fcm, kTwoDecimalsPattern, separator), " MPa"});
    fillRow(t, 2,
            {language.pick("Resistenza media a Trazione dell'Acciaio Esistente",
                           "Resistencia media a Tracción del Acero Existente"),
             runtime::format(p.fym, kTwoDecimalsPattern, separator), " MPa"});
    t.spaceAfter_pt = 3;
    t.columnWidths_pt = {350, 40, 35};
    t.rowsAlignedLeft = true;
    return t;
}

// FC is written as toText gives it, not through a pattern, and the level is derived from it: FC
// 1.2 is reported with level 2.
std::string confidenceSentence(const SectionRecord& p, ReportLanguage language, char separator)
{
    const std::string fc = runtime::toText(p.FC, separator);
    const std::string level = std::to_string(knowledgeLevel(p.FC));
    if (language.italian)
        return "Nel calcolo si utilizza  un fattore di confidenza pari a" + fc +
               " corrispondente ad un Livello di Conoscenza pari a " + level + ".";
    return "En el cálculo se utiliza un factor de confianza de " + fc +
           " correspondiente a un nivel de conocimiento igual a  " + level + ".";
}

const char* designValuesLead(ReportLanguage language)
{
    return language.pick("Si assumono pertanto nei calcoli le seguenti caratteristiche meccaniche:",
                         "Se utilizan por tanto en el cálculo las siguientes características mecánicas:");
}

const char* materialsLead(ReportLanguage language)
{
    return language.pick(
        "I materiali costituenti la sezione hanno le seguenti caratteristiche meccaniche ricavate dalle prove in situ:",
        "Características mecánicas de los Materiales que forman la sección determinadas por ensayos in situ:");
}

// The Italian note has two paragraphs separated by a line feed; the Spanish note runs them
// together. Neither ends with a line feed.
std::string designStrengthFootnote(ReportLanguage language)
{
    if (language.italian)
        return std::string("*   Si ricorda che nel  § 8.7.2 dell' NTC 2008 é indicato che per la valutazione della "
                           "capacità degli elementi/meccanismi duttili si impiegano i ") +
               "valori medi delle proprietà dei materiali esistenti, direttamente ottenute da prove in situ e da "
               "eventuali informazioni aggiuntive, divise per i fattori di confidenza, in " +
               "relazione al livello di conoscenza raggiunto." + "\n" +
               "Per la valutazione della capacità degli elementi/meccanismi fragili si impiegano i valori medi delle "
               "proprietà dei materiali esistenti, direttamente ottenute da prove in " +
               "situ e da eventuali informazioni aggiuntive, divise per i fattori di confidenza, in relazione al "
               "livello di conoscenza raggiunto, e per il coefficiente di sicurezza parziale del materiale.";
    return std::string("*      Tenga en cuenta que en la Instrucción del Hormigón Estructural, EHE-08, se indica que "
                       "para la evaluación de la capacidad de los elementos/mecanismos dúctiles se utilizan los ") +
           "valores medios de las propiedades de los materiales existentes, obtenidos directamente a partir de "
           "ensayos in situ y cualquier información adicional, dividido por los factores de confianza, en relación "
           "con el nivel de conocimientos alcanzados. " +
           "Para la evaluación de la capacidad los elementos/mecanismos frágil se toman los valores medios de las "
           "propiedades de los materiales existentes, obtenidos directamente a partir " +
           "de ensayos in situ y por cualquier información adicional, dividido por los factores de confianza, en "
           "relación con el nivel de conocimientos alcanzado, y por el coeficiente parcial de seguridad del material.";
}

// Italian lists two codes and Spanish four; withHpc adds one more line to either list.
std::string referenceList(ReportLanguage language, bool withHpc)
{
    if (language.italian) {
        std::string list = std::string("  *     D.M. 14 gennaio 2008 - Norme Tecniche per le Costruzioni\n") +
                           "  *     Circolare 2 febbraio 2009, n. 617 - Istruzioni per l'applicazione delle Norme "
                           "tecniche per le costruzioni di cui al D.M. 14 gennaio 2008";
        if (withHpc)
            list += "\n  *     Istruzioni per la progettazione, l'esecuzione ed il controllo di strutture di "
                    "calcestruzzo fibrorinforzato Consiglio Nazionale delle Ricerche DT 204/2006";
        return list;
    }
    std::string list =
        std::string("  *     D.M. 14/01/2008 - Normas Técnicas para la Construcción - Código Italiano \n") +
        "  *     Código Técnico de la Edificación según Real Decreto 314/2006\n" +
        "  *     Instrucción de Hormigón Estructural (EHE-08) BOE 22 de agosto de 2008\n" +
        "  *     Circular 2/02/2009, n. 617 - Instrucciones para la aplicación de normas técnicas para "
        "los edificios que se refiere D. M. 14/01/2008 - Código Italiano";
    if (withHpc)
        list += "\n  *    Instrucción para el proyecto, ejecución y control de Estructuras de Hormigón "
                "Fibrorreforzado CNR - DT 204/2006 - Código Italiano";
    return list;
}

const char* referencesHeading(ReportLanguage language)
{
    return language.pick(" NORMATIVA DI RIFERIMENTO ", " NORMATIVA DE REFERENCIA  ");
}

// With strengthened false, the lead describes the section without any "before" wording.
const char* resultsBeforeLead(ReportLanguage language, bool strengthened)
{
    if (!strengthened)
        return language.pick("Le caratteristiche resistenti della sezione sono le seguenti:",
                             "Las características resistentes de la sección son las siguientes:");
    return language.pick("Le caratteristiche resistenti della sezione prima del rinforzo sono le seguenti:",
                         "Las caracterísitcas resistentes de la sección antes del refuerzo son las siguientes:");
}

const char* resultsAfterLead(ReportLanguage language)
{
    return language.pick("Le caratteristiche resistenti della sezione dopo  il rinforzo sono le seguenti:",
                         "Las caracterísitcas resistentes de la sección reforzada son las siguientes:");
}

const char* annexHeading(ReportLanguage language, bool withDomain)
{
    if (withDomain)
        return language.pick("Allegato: sezione e dominio di interazione", "Anexo: sección y dominio de interacción");
    return language.pick("Allegato: sezione", "Anexo: sección");
}

// Row i shows labels[i-1] with values[i-1]. For example, fcd 15 MPa gives 15 and 10 for concrete,
// and fyd 391 MPa gives 391 and 340 for steel.
ReportTable designStrengthTable(const ReportBuilder& builder, const SectionRecord& p, const char* const (&labels)[4],
                                char separator)
{
    // Brittle mechanisms (shear) also divide by the partial factor of the
    // material: 1.5 for concrete, 1.15 for steel.
    const double values[4] = {p.fcd, p.fcd / 1.5, p.fyd, p.fyd / 1.15};
    ReportTable t = builder.newTable(4, 3);
    for (int row = 1; row <= 4; ++row)
        fillRow(t, row, {labels[row - 1], runtime::format(values[row - 1], kTwoDecimalsPattern, separator), "  MPa"});
    t.spaceAfter_pt = 3;
    t.columnWidths_pt = {350, 40, 35};
    return t;
}

// Resets the whole style to its defaults first, so any earlier font or justification is dropped
// before the bold title is written.
void writeTitle(ReportBuilder& b, const char* title, double size_pt)
{
    b.style = TextStyle{};
    b.style.bold = true;
    b.style.size_pt = size_pt;
    b.style.spaceAfter_pt = 6;
    b.text(std::string(title) + "\n");
    b.mark();
}

// Uses the same mark, heading, text, mark, body order as startPage but with no page break, so the
// references continue on the current page.
void writeReferences(ReportBuilder& b, ReportLanguage language, bool withHpc)
{
    b.mark();
    b.heading();
    b.text(std::string(referencesHeading(language)) + "\n");
    b.mark();
    b.body();
    b.text(referenceList(language, withHpc));
}

// The heading text gets no line feed; the mark after it closes the heading paragraph before body
// switches to the running-text style.
void startPage(ReportBuilder& b, const std::string& heading)
{
    b.mark();
    b.pageBreak();
    b.heading();
    b.text(heading);
    b.mark();
    b.body();
}

namespace {

// λ and η with two to four decimals: 0,80 and 1,00, or 0,712 as typed.
constexpr const char* kFactorPattern = "0.00##";

// Five cells: the material name, "λ =", λ, "η =", η.
void fillStressBlockRow(ReportTable& t, int row, const std::string& material, StressBlock block, char separator)
{
    fillRow(t, row,
            {material, std::string(kGreekLambda) + " =", runtime::format(block.lambda, kFactorPattern, separator),
             std::string(kGreekEta) + " =", runtime::format(block.eta, kFactorPattern, separator)});
}

} // namespace

// Writes one of two lead sentences, depending on whether hpc is set. The concrete row always uses
// the fixed constants, while the HPC row uses the factors carried in hpc.
void writeCalculationOpening(ReportBuilder& b, ReportLanguage language, const char* spanishLead,
                             const std::optional<HpcBlock>& hpc, char separator)
{
    startPage(b, language.pick("CALCOLO", "CÁLCULO"));
    if (hpc)
        b.text(language.pick("Il calcolo viene eseguito con la semplificazione dello stress block applicata sia al "
                             "calcestruzzo esistente che al Strativ HPC  assumendo i seguenti fattori correttivi:",
                             spanishLead));
    else
        b.text(language.pick("Il calcolo viene eseguito con la semplificazione dello stress block applicata al "
                             "calcestruzzo esistente assumendo i seguenti fattori correttivi:",
                             "Para el cálculo de secciones se utilizan los dominios de deformación definidos en el "
                             "Artículo 42. Estado Límite de Agotamiento frente a solicitaciones normales y para el "
                             "hormigón se toma el diagrama rectangular simplificado de la EHE en su artículo 39.5, "
                             "aplicado al hormigón existente:"));
    // The factors of each material's block as the analyses apply them.
    ReportTable factors = b.newTable(hpc ? 2 : 1, 5);
    fillStressBlockRow(factors, 1, language.pick("Calcestruzzo esistente", "Hormigón existente"),
                       {kConcreteBlockDepthFactor, kConcreteBlockStrengthFactor}, separator);
    if (hpc) fillStressBlockRow(factors, 2, hpc->name, hpc->block, separator);
    factors.spaceAfter_pt = 3;
    factors.columnWidths_pt = {130, 25, 55, 25, 55};
    b.add(factors);
}

std::array<StrainRow, 2> strainRows(double top, double bottom, ReportLanguage language)
{
    // A strain of exactly zero counts as compressed.
    const bool topCompressed = top >= 0, bottomCompressed = bottom >= 0;
    // When both bars share a sign, the sign alone cannot tell the rows apart, so each label adds
    // top or bottom. For example, top 0.002 and bottom 0.0015 are both compressed, so both labels
    // are named.
    const bool named = topCompressed == bottomCompressed;
    auto label = [&](bool compressed, const char* barsIt, const char* barsEs) {
        return std::string(language.pick("Deformazione dell'acciaio", "Deformación del acero")) +
               (named ? language.pick(barsIt, barsEs) : "") +
               language.pick(compressed ? " compresso" : " teso", compressed ? " comprimido" : " traccionado");
    };
    const StrainRow topRow{label(topCompressed, " superiore", " superior"), top};
    const StrainRow bottomRow{label(bottomCompressed, " inferiore", " inferior"), bottom};
    // Only a stretched top with a compressed bottom is swapped. For example, top −0.0035 and
    // bottom 0.001 give the bottom row first, with labels that name no bars. Every other case
    // keeps the top row first.
    if (!topCompressed && bottomCompressed) return {bottomRow, topRow};
    return {topRow, bottomRow};
}

// Four rows in HpcStrengths' field order, each with two decimals and MPa.
ReportTable hpcMaterialTable(const ReportBuilder& builder, const HpcStrengths& s, ReportLanguage language,
                             char separator)
{
    ReportTable t = builder.newTable(4, 3);
    auto value = [separator](double v) { return runtime::format(v, kTwoDecimalsPattern, separator); };
    fillRow(t, 1,
            {language.pick("Resistenza Caratteristica a Compressione", "Resistencia Característica a Compresión"),
             value(s.fck_MPa), " MPa"});
    fillRow(t, 2,
            {language.pick("Resistenza Caratteristica  a Trazione", "Resistencia Característica  a Tracción"),
             value(s.ftk_MPa), " MPa"});
    fillRow(t, 3,
            {language.pick("Resistenza di calcolo a Compressione", "Resistencia de cálculo a Compresión"),
             value(s.fcd_MPa), " MPa"});
    fillRow(t, 4,
            {language.pick("Resistenza di calcolo a Trazione", "Resistencia de cálculo a Tracción"), value(s.ftd_MPa),
             " MPa"});
    t.spaceAfter_pt = 3;
    t.columnWidths_pt = {350, 40, 35};
    return t;
}

void writeSectionDescription(ReportBuilder& builder, const std::string& lead,
                             const std::function<ReportTable(const ReportBuilder&)>& geometry, const SectionRecord& p,
                             ReportLanguage language, char separator)
{
    // The style set here (not bold, justified, then 11 pt) stays in the builder after return, so
    // whatever the caller writes next uses it.
    builder.style.bold = false;
    builder.style.justified = true;
    builder.text(lead + "\n");
    builder.mark();

    builder.style.size_pt = 11;
    builder.add(geometry(builder));
    builder.mark();
    builder.mark();
    builder.text(std::string(materialsLead(language)) + "\n");
    // Only the Italian text gets a blank paragraph between the materials lead and its table.
    if (language.italian) builder.blankParagraph();
    builder.add(materialTable(builder, p, language, separator));

    builder.mark();
}

} // namespace hpc::reports
