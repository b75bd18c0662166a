// The calculation reports as built descriptions: texts, table cells, number
// patterns and order, read back without any word processor. The records are
// set by hand so every printed digit is known.

#include <gtest/gtest.h>

#include <algorithm>

#include "BeamColumnFixture.h"
#include "beamcolumn/DesignActionCheck.h"
#include "beamcolumn/DesignActionTexts.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "reports/BeamColumnReport.h"
#include "reports/FloorReport.h"
#include "reports/ReportCommon.h"
#include "runtime/Convert.h"
#include "runtime/Format.h"

namespace hpc::reports {
namespace {

using Row = std::vector<std::string>;

// A calculated beam/column record with values that exercise every pattern.
SectionRecord beamColumnRecord()
{
    // Every field holds a chosen value, and each one exercises a number pattern in the tables.
    // Forces are in N and print in kN, so Nsd 850400 shows "850". NRd 2345000 shows "2345,", with
    // the separator kept when no decimals remain. NRd_max 3100567 shows "3100,57".
    SectionRecord p;
    p.b = 300, p.H = 500, p.C = 30, p.Afinf = 603, p.Afsup = 402, p.stirrupDiameter = 8, p.stirrupSpacing = 200;
    p.Nsd = 850400; // 850.4 kN
    // With FC = 1.35 the design strengths print as 18,52 (25 / 1.35) and 318,86 (430.456 / 1.35).
    // The expected shear rows equal these divided by 1.5 and by 1.15: 12,35 and 277,27.
    p.fcm = 25, p.fym = 430.456, p.FC = 1.35, p.fcd = 25 / 1.35, p.fyd = 430.456 / 1.35;
    p.NRd = 2345000; // a whole number of kN
    p.NRd_max = 3100567; // 3100.567 kN
    // Moments are already in kNm here. 187.5 prints "187,5" under the up-to-two-decimals pattern,
    // and 240.125 prints "240,13".
    p.MRd = 187.5, p.MRd_post = 240.125;
    // The neutral axis prints as a whole number: 120.5 gives 121 and 98.4 gives 98.
    p.neutralAxis = 120.5, p.neutralAxis_post = 98.4;
    // The expected column rows show the bottom strain with its sign reversed: 0.00213456 prints
    // "-0,0021" and, after strengthening, 0.01 prints "-0,01". The floor record below keeps its
    // signs.
    p.eps_sup = -0.0035, p.eps_inf = 0.00213456;
    p.eps_sup_post = 0.0012, p.eps_inf_post = 0.01;
    // Shears in N print in kN: 98765 gives "98,77" and 450000 gives "450,". Vrdf 51235 appears as
    // "51,24" in the stirrups' row after strengthening.
    p.Vrd = 98765, p.Vrdc = 450000, p.Vrds = 98765, p.Vrd_post = 150000, p.Vrdc_post = 520000, p.Vrdf = 51235;
    // The jacket cell prints b1, b2 and h1, then h2 for a column, or q as "H solaio = 150 mm" for
    // a beam.
    p.b1 = 40, p.b2 = 35, p.h1 = 50, p.h2 = 45, p.q = 150;
    // ffcd 39.666667 and fftd 5.666667 print rounded to "39,67" and "5,67". fftk 8.5 prints
    // "8,50".
    p.fck_hpc = 70, p.fctk = 3, p.fftk = 8.5, p.ffcd = 39.666667, p.fftd = 5.666667;
    p.lambda = 0.75, p.eta = 0.9;
    // Without this flag beamColumnReport throws std::logic_error, as
    // RefusesAFormWithoutCalculation checks.
    p.calculated = true;
    return p;
}

// Sets both member options from one flag, so the form is always exactly a column or a beam.
// strengthenBox is on, which gives the strengthened report with its eight tables.
beamcolumn::BeamColumnForm beamColumnForm(bool column, const SectionRecord& p = beamColumnRecord())
{
    beamcolumn::BeamColumnForm form;
    form.columnOption = column;
    form.beamOption = !column;
    form.strengthenBox = true;
    form.record = p;
    return form;
}

SectionRecord floorRecord()
{
    SectionRecord p;
    p.b = 100, p.Bs = 500, p.H = 240, p.hs = 40, p.C = 20, p.Afsup = 100, p.Afinf = 157, p.hR = 35;
    p.fcm = 25, p.fym = 430, p.FC = 1.2, p.fcd = 25 / 1.2, p.fyd = 430 / 1.2;
    // The before and after moments are stored in different units, as the record itself shows. A
    // maintainer changing one of them must keep the unit the report expects.
    p.MRd = 14.0, p.MRd_post = 21456789.0; // N*mm after the topping
    p.neutralAxis = 18.6, p.neutralAxis_post = 30.2;
    // Small strains show the two strain patterns. 0.00012 prints "0,0001" with up to four decimals
    // before the topping. 0.002 prints "0,0020" with exactly four decimals after it.
    p.eps_sup = 0.00012, p.eps_inf = -0.01;
    p.eps_sup_post = 0.002, p.eps_inf_post = -0.00456789;
    // Shears in N print in kN with two decimals: 15234 gives 15,23 and 12000 gives 12,00.
    // Effective depths print as whole mm.
    p.Vrd = 15234, p.effectiveDepth = 220, p.Vrd_min = 12000, p.Vrd_post = 19876, p.effectiveDepth_post = 255,
    p.Vrdf_min = 14321;
    p.fck_hpc = 70, p.fftk = 8.5, p.ffcd = 39.666667, p.fftd = 5.666667;
    p.lambda = 0.712, p.eta = 0.825;
    p.calculated = true;
    return p;
}

// The scheme picks the section the text describes. Support means the top fibres are in tension,
// and MidSpan means the bottom fibres are.
floor::FloorForm floorForm(bool support, const SectionRecord& p = floorRecord())
{
    floor::FloorForm form;
    form.scheme = support ? floor::Scheme::Support : floor::Scheme::MidSpan;
    form.strengthenBox = true;
    form.record = p;
    return form;
}

// Matches a whole text exactly, not a part of one. texts() is rebuilt on every call.
bool hasText(const ReportDocument& d, const std::string& text)
{
    const auto texts = d.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Table rows are numbered from 1 to t.rows inclusive, the same numbering rowTexts and cell use.
std::vector<Row> rowsOf(const ReportTable& t)
{
    std::vector<Row> rows;
    for (int r = 1; r <= t.rows; ++r) rows.push_back(t.rowTexts(r));
    return rows;
}

// ---- Knowledge level and the confidence sentence --------------------------------

TEST(ReportConfidence, KnowledgeLevelFollowsTheSelectableFactorsOnly)
{
    struct Case {
        double fc;
        const char* italian;
        const char* spanish;
    };
    // Only the factors 1.0, 1.2 and 1.35 map to levels 3, 2 and 1. Any other value gives level 0,
    // even 1.3499999. The factor prints with all its decimals. The sentences keep their spacing as
    // written: no space after "pari a", and two spaces before the Spanish level.
    for (const Case& c : {
             Case{1.0, "pari a1 corrispondente ad un Livello di Conoscenza pari a 3.",
                  "de 1 correspondiente a un nivel de conocimiento igual a  3."},
             Case{1.2, "pari a1,2 corrispondente ad un Livello di Conoscenza pari a 2.",
                  "de 1,2 correspondiente a un nivel de conocimiento igual a  2."},
             Case{1.35, "pari a1,35 corrispondente ad un Livello di Conoscenza pari a 1.",
                  "de 1,35 correspondiente a un nivel de conocimiento igual a  1."},
             Case{1.5, "pari a1,5 corrispondente ad un Livello di Conoscenza pari a 0.",
                  "de 1,5 correspondiente a un nivel de conocimiento igual a  0."},
             Case{1.3499999, "pari a1,3499999 corrispondente ad un Livello di Conoscenza pari a 0.",
                  "de 1,3499999 correspondiente a un nivel de conocimiento igual a  0."},
         }) {
        SectionRecord p = beamColumnRecord();
        p.FC = c.fc;
        // ReportLanguage{true} chooses the Italian wording and {false} the Spanish, from the same
        // record and separator.
        const std::string it = confidenceSentence(p, ReportLanguage{true}, ',');
        const std::string es = confidenceSentence(p, ReportLanguage{false}, ',');
        EXPECT_EQ(it, std::string("Nel calcolo si utilizza  un fattore di confidenza ") + c.italian) << c.fc;
        EXPECT_EQ(es, std::string("En el cálculo se utiliza un factor de confianza ") + c.spanish) << c.fc;
    }
}

TEST(ReportConfidence, BothReportsWriteTheSentenceWithTheDesignValuesLead)
{
    // In the column report the confidence sentence and the lead to the design values form one
    // text, joined by line feeds.
    const auto column = beamColumnReport(beamColumnForm(true), Italian, ',');
    EXPECT_TRUE(hasText(column, "Nel calcolo si utilizza  un fattore di confidenza pari a1,35 corrispondente ad un "
                                "Livello di Conoscenza pari a 1.\nSi assumono pertanto nei calcoli le seguenti "
                                "caratteristiche meccaniche:\n"));
    // The floor's Spanish report puts the lead after a blank paragraph, without a line feed.
    const auto floorEs = floorReport(floorForm(false), Spanish, '.');
    // The floor's Spanish sentence ends its own text, and the lead follows as a separate text
    // without a line feed.
    EXPECT_TRUE(hasText(floorEs, "En el cálculo se utiliza un factor de confianza de 1.2 correspondiente a un nivel "
                                 "de conocimiento igual a  2.\n"));
    EXPECT_TRUE(hasText(floorEs, "Se utilizan por tanto en el cálculo las siguientes características mecánicas:"));
}

// ---- Beam and column report ------------------------------------------------------

struct BeamColumnCase {
    const char* name;
    bool column;
    std::int16_t language;
    const char* intro;
    const char* lastJacketLine;
    // The sketch expected in the jacket table's first cell.
    ReportPicture picture;
};

class BeamColumnReportTest : public ::testing::TestWithParam<BeamColumnCase> {};

TEST_P(BeamColumnReportTest, NamesTheMemberItsPictureAndItsJacket)
{
    const BeamColumnCase& c = GetParam();
    const ReportDocument d = beamColumnReport(beamColumnForm(c.column), c.language, ',');
    // Italian gets the Italian nouns and every other language here the Spanish ones.
    EXPECT_EQ(d.member, c.language == Italian ? (c.column ? "pilastro" : "trave") : (c.column ? "pilar" : "viga"));
    // On failure this prints texts()[1], the text expected to hold the introduction.
    EXPECT_TRUE(hasText(d, c.intro)) << d.texts()[1];
    // Table 3 is the jacket table: one row of two cells, the picture and then the dimensions.
    const ReportTable& jacket = *d.tables()[3];
    ASSERT_EQ(jacket.rows * jacket.columns, 2);
    EXPECT_EQ(jacket.cell(1, 1).picture, c.picture);
    // The dimension text starts with a line feed. Its last line is h2 for a column and the floor
    // depth q for a beam.
    EXPECT_EQ(jacket.cell(1, 2).text, std::string("\nb1 = 40 mm\nb2 = 35 mm\nh1 = 50 mm\n") + c.lastJacketLine);
}

// Each instance takes its name from the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Members, BeamColumnReportTest,
    ::testing::Values(
        BeamColumnCase{"ColumnItalian", true, Italian,
                       "L'elemento da rinforzare è un pilastro realizzato in cemento armato avente le seguenti "
                       "caratteristiche geometriche:\n",
                       "h2 = 45 mm", ReportPicture::Column},
        BeamColumnCase{"BeamItalian", false, Italian,
                       "L'elemento da rinforzare è una trave realizzato in cemento armato avente le seguenti "
                       "caratteristiche geometriche:\n",
                       "H solaio = 150 mm", ReportPicture::Beam},
        BeamColumnCase{"ColumnSpanish", true, Spanish,
                       "El elemento a reforzas es un pilar de hormigón armado con las siguientes características "
                       "geométricas:\n",
                       "h2 = 45 mm", ReportPicture::Column},
        BeamColumnCase{"BeamSpanish", false, Spanish,
                       "El elemento a reforzas es una viga de hormigón armado con las siguientes características "
                       "geométricas:\n",
                       "H solaio = 150 mm", ReportPicture::Beam}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BeamColumnReport, ItalianTablesHoldTheCellsInOrder)
{
    const ReportDocument d = beamColumnReport(beamColumnForm(true), Italian, ',');
    const auto tables = d.tables();
    ASSERT_EQ(tables.size(), 8u);
    // The geometry table comes first. Nsd 850400 N shows as "850": the axial load prints as whole
    // kN. Labels keep their own trailing spaces and units their leading space.
    EXPECT_EQ(rowsOf(*tables[0]), (std::vector<Row>{{"Base ", "300", " mm"},
                                                    {"Altezza", "500", " mm"},
                                                    {"Copriferro", "30", " mm"},
                                                    {"Area di Acciaio in trazione", "603", " mm²"},
                                                    {"Area di Acciaio in compressione", "402", " mm²"},
                                                    {"Diametro delle Staffe", "8", " mm"},
                                                    {"Passo delle Staffe", "200", " mm"},
                                                    {"Sforzo Normale Sollecitante", "850", " kN"}}));
    // fym 430.456 rounds to "430,46", and fcm prints with two fixed decimals.
    EXPECT_EQ(rowsOf(*tables[1]),
              (std::vector<Row>{{"Resistenza media a Compressione del Calcestruzzo Esistente", "25,00", " MPa"},
                                {"Resistenza media a Trazione dell'Acciaio Esistente", "430,46", " MPa"}}));
    // FC = 1.35 gives 18,52 and 318,86 for flexure. The shear rows are 1.5 and 1.15 times smaller.
    // The units cell here has two leading spaces, unlike the tables before.
    EXPECT_EQ(rowsOf(*tables[2]),
              (std::vector<Row>{
                  {"Resistenza di calcolo a Compressione del Calcestruzzo Esistente - Flessione ", "18,52", "  MPa"},
                  {"Resistenza di calcolo a Compressione del Calcestruzzo Esistente - Taglio* ", "12,35", "  MPa"},
                  {"Resistenza di Calcolo a Trazione dell'Acciaio Esistente - Flessione", "318,86", "  MPa"},
                  {"Resistenza di Calcolo a Trazione dell'Acciaio Esistente - Taglio*", "277,27", "  MPa"}}));
    // The jacket material's values come from fck_hpc, fftk, ffcd and fftd. The second label has a
    // double space as written.
    EXPECT_EQ(rowsOf(*tables[4]), (std::vector<Row>{{"Resistenza Caratteristica a Compressione", "70,00", " MPa"},
                                                    {"Resistenza Caratteristica  a Trazione", "8,50", " MPa"},
                                                    {"Resistenza di calcolo a Compressione", "39,67", " MPa"},
                                                    {"Resistenza di calcolo a Trazione", "5,67", " MPa"}}));
    // The existing concrete row is fixed at 0,80 and 1,00. The second row prints lambda 0.75 and
    // eta 0.9 from the record.
    EXPECT_EQ(rowsOf(*tables[5]), (std::vector<Row>{{"Calcestruzzo esistente", "λ =", "0,80", "η =", "1,00"},
                                                    {"Strativ HPC®", "λ =", "0,75", "η =", "0,90"}}));
    // Before strengthening NRd 2345000 prints "2345,". Both strains are negative, so the labels
    // name the top and bottom bars rather than compressed and tensioned.
    EXPECT_EQ(rowsOf(*tables[6]),
              (std::vector<Row>{{"Sforzo Normale Massimo ", "Nrd", "2345,", " kN"},
                                {"Momento Resistente ", "Mrd", "187,5", " kNm"},
                                {"Asse neutro", "x", "121", " mm"},
                                {"Deformazione dell'acciaio superiore teso", "ε", "-0,0035", ""},
                                {"Deformazione dell'acciaio inferiore teso", "ε", "-0,0021", ""},
                                {"Taglio Resistente ", "Vrd", "98,77", " kN"},
                                {"Resistenza della Biella Compressa ", "Vrdc", "450,", " kN"},
                                {"Resistenza dell'Armatura Trasversale ", "Vrds", "98,77", " kN"}}));
    // After strengthening: NRd_max under the same label, the jacket's shear
    // share under the stirrups' symbol.
    EXPECT_EQ(rowsOf(*tables[7]),
              (std::vector<Row>{{"Sforzo Normale Massimo ", "Nrd", "3100,57", " kN"},
                                {"Momento Resistente ", "Mrd", "240,13", " kNm"},
                                {"Asse neutro", "x", "98", " mm"},
                                {"Deformazione dell'acciaio compresso", "ε", "0,0012", ""},
                                {"Deformazione dell'acciaio teso", "ε", "-0,01", ""},
                                {"Taglio Resistente ", "Vrd", "150,", " kN"},
                                {"Resistenza della Biella Compressa ", "Vrdc", "520,", " kN"},
                                {"Resistenza al Taglio del solo Rinforzo ", "Vrds", "51,24", " kN"}}));
}

// The Spanish beam report with a '.' separator. Labels differ by language, and table 6 is wider in
// its first two columns than the Italian one.
TEST(BeamColumnReport, SpanishTablesUseTheirLabelsAndWidths)
{
    const ReportDocument d = beamColumnReport(beamColumnForm(false), Spanish, '.');
    const auto tables = d.tables();
    ASSERT_EQ(tables.size(), 8u);
    EXPECT_EQ(tables[0]->rowTexts(8), (Row{"Esfuerzo solicitante normal", "850", " kN"}));
    EXPECT_EQ(tables[2]->rowTexts(2),
              (Row{"Resistencia de Cálculo a Compresión del Hormigón Existente - Cortante* ", "12.35", "  MPa"}));
    // The whole-number case of the up-to-two-decimals pattern keeps the separator with '.' too:
    // "2345.".
    EXPECT_EQ(tables[6]->rowTexts(1), (Row{"Máxima Resistencia a Compresión ", "Nrd", "2345.", " kN"}));
    // The same Vrdc label appears with and without a trailing space in tables 6 and 7, and both
    // are checked as written.
    EXPECT_EQ(tables[6]->rowTexts(7),
              (Row{"Resistencia de agotamiento por compresión oblicua en el alma", "Vrdc", "450.", " kN"}));
    EXPECT_EQ(tables[7]->rowTexts(7),
              (Row{"Resistencia de agotamiento por compresión oblicua en el alma ", "Vrdc", "520.", " kN"}));
    EXPECT_EQ(tables[7]->rowTexts(8),
              (Row{"Resistencia de agotamiento por tracción en el alma ", "Vrds", "51.24", " kN"}));
    EXPECT_EQ(tables[6]->columnWidths_pt, (std::vector<double>{300, 45, 45, 0}));
}

TEST(BeamColumnReport, TablesKeepTheirLayout)
{
    struct Case {
        std::size_t table;
        std::vector<double> widths;
        double spaceAfter;
        bool left;
    };
    const ReportDocument d = beamColumnReport(beamColumnForm(true), Italian, ',');
    const auto tables = d.tables();
    // Widths are in points. The jacket table 3 has widths {0, 0}. Only the first three tables are
    // left aligned, and every table is 11 pt.
    for (const Case& c :
         {Case{0, {200, 45, 35}, 6, true}, Case{1, {350, 40, 35}, 3, true}, Case{2, {350, 40, 35}, 1, true},
          Case{3, {0, 0}, 3, false}, Case{4, {350, 40, 35}, 3, false}, Case{5, {130, 25, 55, 25, 55}, 3, false},
          Case{6, {200, 35, 45, 0}, 3, false}, Case{7, {200, 35, 45, 0}, 3, false}}) {
        EXPECT_EQ(tables[c.table]->columnWidths_pt, c.widths) << c.table;
        EXPECT_EQ(tables[c.table]->spaceAfter_pt, c.spaceAfter) << c.table;
        EXPECT_EQ(tables[c.table]->rowsAlignedLeft, c.left) << c.table;
        EXPECT_EQ(tables[c.table]->style.size_pt, 11) << c.table;
    }
}

// The running text from the title to the last lead, in the order written.
TEST(BeamColumnReport, ItalianTextsComeInOrderWithTheirStyles)
{
    const ReportDocument d = beamColumnReport(beamColumnForm(true), Italian, ',');
    std::vector<std::string> texts = d.texts();
    // At least 22 texts, so the indexes below and the tail of eleven texts stay in range.
    ASSERT_GE(texts.size(), 22u);
    EXPECT_EQ(texts[0], "SEZIONE IN C.A. RINFORZATA CON STRATIV HPC® della Orvane S.p.A.\n");
    EXPECT_EQ(texts[2], "I materiali costituenti la sezione hanno le seguenti caratteristiche meccaniche ricavate "
                        "dalle prove in situ:\n");
    // A single space text serves as a spacer paragraph after the materials lead.
    EXPECT_EQ(texts[3], " ");
    EXPECT_EQ(texts.back(), "Allegato: sezione");
    // Takes the ten texts before the annex heading: from the strengthening chapter to the lead of
    // the results after strengthening.
    const std::vector<std::string> tail(texts.end() - 11, texts.end() - 1);
    EXPECT_EQ(tail, (std::vector<std::string>{
                        " La sezione viene ringrossata, secondo lo schema riportato di seguito,  con una malta "
                        "cementizia bicomponente colabile ad elevatissime prestazioni meccaniche, ritiro compensato  "
                        "ed elevata duttilità, Strativ HPC®.\n",
                        "Le caratteristiche meccaniche del Strativ HPC® sono riportate nella scheda tecnica allegata "
                        "alla presente relazione, mentre per il calcolo si assumono le seguenti caratteristiche:\n",
                        " NORMATIVA DI RIFERIMENTO \n",
                        "  *     D.M. 14 gennaio 2008 - Norme Tecniche per le Costruzioni\n  *     Circolare 2 "
                        "febbraio 2009, n. 617 - Istruzioni per l'applicazione delle Norme tecniche per le "
                        "costruzioni di cui al D.M. 14 gennaio 2008\n  *     Istruzioni per la progettazione, "
                        "l'esecuzione ed il controllo di strutture di calcestruzzo fibrorinforzato Consiglio "
                        "Nazionale delle Ricerche DT 204/2006",
                        "CALCOLO",
                        "Il calcolo viene eseguito con la semplificazione dello stress block applicata sia al "
                        "calcestruzzo esistente che al Strativ HPC  assumendo i seguenti fattori correttivi:",
                        " \n", "Le caratteristiche resistenti della sezione prima del rinforzo sono le seguenti:", "\n",
                        "Le caratteristiche resistenti della sezione dopo  il rinforzo sono le seguenti:"}));
    // Counts every " \n" spacer in the report: seven, plus one in the tail above.
    const auto spacers = std::count(texts.begin(), texts.end(), " \n");
    EXPECT_EQ(spacers, 7 + 1);
    // The title is bold 14 pt; the running text after the headings is 11 pt justified.
    const auto& title = std::get<TextRun>(d.blocks.front());
    // Bold at 14 pt as the comment says. The remaining two fields must match the given 6 and
    // false.
    EXPECT_EQ(title.style, (TextStyle{kReportFont, true, 14, 6, false}));
}

TEST(BeamColumnReport, AnnexFollowsTheLastTableWithTheSketch)
{
    for (std::int16_t language : {Italian, Spanish}) {
        // The sketch closes the document in both languages, so the last text is the annex heading.
        const ReportDocument d = beamColumnReport(beamColumnForm(true), language, ',');
        ASSERT_TRUE(std::holds_alternative<SectionDrawing>(d.blocks.back()));
        EXPECT_FALSE(std::get<SectionDrawing>(d.blocks.back()).items.empty());
        const auto texts = d.texts();
        EXPECT_EQ(texts.back(), language == Italian ? "Allegato: sezione" : "Anexo: sección");
    }
}

// ---- Design actions in the annex -------------------------------------------------

// A beam's actions against the hand-set record: MRd 187.5 and 240.125 kNm, VRd
// 98.765 and 150 kN. Ratios are rounded up: 80 / 98.765 = 0.8100 shows 0,82.
TEST(BeamColumnReport, BeamAnnexTabulatesTheActionsWithTheirRatios)
{
    using beamcolumn::ResultId;
    // The four result texts are set to "1" so the actions count as checked. With them empty the
    // annex has no action table, as the next test shows.
    beamcolumn::BeamColumnForm form = beamColumnForm(false);
    for (ResultId id :
         {ResultId::momentExisting, ResultId::momentStrengthened, ResultId::shearExisting, ResultId::shearStrengthened})
        form.result(id).text = "1";
    // Each action gives a name, N, M and V. B3 leaves V empty, which prints "-" with no shear
    // ratios. The ratios use absolute values: B2's -250 against MRd 187.5 gives 1.333, shown 1,34.
    // 160 / 98.765 = 1.6200 shows 1,63. The summary ratio 1,07 is B2's largest strengthened ratio
    // (160 / 150).
    form.designActions = {{"B1", 0, 120, 80}, {"B2", 0, -250, 160}, {"B3", 0, 30, {}}};
    struct Case {
        std::int16_t language;
        char separator;
        std::vector<Row> rows;
        const char* heading;
        const char* summary;
    };
    // clang-format off
    const Case cases[] = {
        {Italian, ',',
         {{"Azione", "N [kN]", "M [kNm]", "V [kN]", "M/MRd", "M/MRd rinf.", "V/VRd", "V/VRd rinf.", "Verifica"},
          {"B1", "0", "120", "80", "0,64", "0,50", "0,82", "0,54", "sì"},
          {"B2", "0", "-250", "160", "1,34", "1,05", "1,63", "1,07", "NO"},
          {"B3", "0", "30", "-", "0,16", "0,13", "-", "-", "sì"}},
         "Azioni di progetto",
         "Azione determinante: B2 (rapporto = 1,07); NON tutte le azioni sono verificate\n"},
        {Spanish, '.',
         {{"Acción", "N [kN]", "M [kNm]", "V [kN]", "M/MRd", "M/MRd ref.", "V/VRd", "V/VRd ref.", "Verificación"},
          {"B1", "0", "120", "80", "0.64", "0.50", "0.82", "0.54", "sí"},
          {"B2", "0", "-250", "160", "1.34", "1.05", "1.63", "1.07", "NO"},
          {"B3", "0", "30", "-", "0.16", "0.13", "-", "-", "sí"}},
         "Acciones de cálculo",
         "Acción determinante: B2 (relación = 1.07); NO todas las acciones se verifican\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ReportDocument d = beamColumnReport(form, c.language, c.separator);
        const auto tables = d.tables();
        // Nine tables: the action table comes after the eight of the strengthened report.
        ASSERT_EQ(tables.size(), 9u) << c.heading;
        EXPECT_EQ(rowsOf(*tables[8]), c.rows);
        // There is one column width for each header cell.
        EXPECT_EQ(tables[8]->columnWidths_pt.size(), c.rows[0].size());
        const auto texts = d.texts();
        EXPECT_EQ(texts.back(), c.summary);
        // The heading and the summary are the last two texts, so the action table closes the annex
        // after the sketch.
        EXPECT_EQ(texts[texts.size() - 2], c.heading);
        // A beam has no domain chart: the section sketch is the only drawing.
        EXPECT_EQ(std::count_if(d.blocks.begin(), d.blocks.end(),
                                [](const ReportBlock& b) { return std::holds_alternative<SectionDrawing>(b); }),
                  1);
    }
}

// Actions the calculation could not check (no moment shown), or none at all,
// leave the annex as it was: the section sketch last.
TEST(BeamColumnReport, AnnexWithoutCheckedActionsHasNoTableOfThem)
{
    // Actions without any result text shown. Together with the default form, which has no actions
    // at all, neither case adds a ninth table.
    beamcolumn::BeamColumnForm unchecked = beamColumnForm(false);
    unchecked.designActions = {{"B1", 0, 120, 80}};
    // Both forms are copied into the initializer list, so each loop pass builds its own report.
    for (const beamcolumn::BeamColumnForm& form : {beamColumnForm(false), unchecked}) {
        const ReportDocument d = beamColumnReport(form, Italian, ',');
        EXPECT_EQ(d.tables().size(), 8u);
        EXPECT_TRUE(std::holds_alternative<SectionDrawing>(d.blocks.back()));
    }
}

TEST(BeamColumnReport, SpanishFootnoteIsSmaller)
{
    const ReportDocument d = beamColumnReport(beamColumnForm(true), Spanish, ',');
    // Finds the first text starting with the Spanish footnote mark, checks its size and returns.
    // ADD_FAILURE runs only when no block matches.
    for (const ReportBlock& block : d.blocks)
        if (const auto* run = std::get_if<TextRun>(&block); run && run->text.rfind("*      Tenga", 0) == 0) {
            EXPECT_EQ(run->style.size_pt, 10);
            return;
        }
    ADD_FAILURE() << "no footnote";
}

TEST(BeamColumnReport, RefusesAFormWithoutCalculation)
{
    // A fresh form holds no calculated record, so the report refuses it.
    beamcolumn::BeamColumnForm form;
    EXPECT_THROW(beamColumnReport(form, Italian, ','), std::logic_error);
    // A record full of values but not marked calculated is refused the same way.
    SectionRecord loadedOnly = beamColumnRecord();
    loadedOnly.calculated = false;
    EXPECT_THROW(beamColumnReport(beamColumnForm(true, loadedOnly), Italian, ','), std::logic_error);
}

// ---- Number patterns -----------------------------------------------------------------

TEST(ReportNumbers, PatternsKeepTheSeparatorAndTheDecimalsAsked)
{
    struct Case {
        double value;
        const char* pattern;
        char sep;
        const char* text;
    };
    // The up-to-two and up-to-four patterns drop trailing zeros, and down to none "2345," keeps
    // the separator. The four-decimals and two-decimals patterns pad with zeros, as in "0,0020"
    // and "14,00". The whole pattern rounds 0.5 up to "1".
    for (const Case& c :
         {Case{2345.0, kUpToTwoDecimalsPattern, ',', "2345,"}, Case{2345.0, kUpToTwoDecimalsPattern, '.', "2345."},
          Case{3100.567, kUpToTwoDecimalsPattern, ',', "3100,57"}, Case{187.5, kUpToTwoDecimalsPattern, ',', "187,5"},
          Case{-0.0035, kUpToFourDecimalsPattern, ',', "-0,0035"}, Case{0.01, kUpToFourDecimalsPattern, '.', "0.01"},
          Case{0.002, kFourDecimalsPattern, ',', "0,0020"}, Case{-0.00456789, kFourDecimalsPattern, '.', "-0.0046"},
          Case{14.0, kTwoDecimalsPattern, ',', "14,00"}, Case{0.5, kWholePattern, ',', "1"}}) {
        EXPECT_EQ(runtime::format(c.value, c.pattern, c.sep), c.text) << c.value << " " << c.pattern;
    }
}

// ---- Floor report ----------------------------------------------------------------------

struct FloorCase {
    const char* name;
    bool support;
    std::int16_t language;
    const char* sectionText;
};

class FloorReportTest : public ::testing::TestWithParam<FloorCase> {};

TEST_P(FloorReportTest, NamesTheSectionAndItsTensionedFibres)
{
    const FloorCase& c = GetParam();
    // The separator is ',' in every case. member is "solaio" only for Italian, and English falls
    // in the Spanish branch.
    const ReportDocument d = floorReport(floorForm(c.support), c.language, ',');
    EXPECT_EQ(d.member, c.language == Italian ? "solaio" : "forjado");
    EXPECT_TRUE(hasText(d, c.sectionText));
    // The floor's table 3 holds the floor picture with an empty text cell, where the beam or
    // column table lists the jacket dimensions.
    EXPECT_EQ(d.tables()[3]->cell(1, 1).picture, ReportPicture::Floor);
    EXPECT_EQ(d.tables()[3]->cell(1, 2).text, "");
}

// The Spanish texts are matched as written, including "realizaapoyos". The English case expects
// the Spanish report word for word.
INSTANTIATE_TEST_SUITE_P(
    Sections, FloorReportTest,
    ::testing::Values(
        FloorCase{"SupportItalian", true, Italian,
                  "La verifica viene eseguita nella sezione agli Appoggi ovvero quella nella quale sono tese le "
                  "fibre superiori.\nLe caratteristiche resistenti della sezione prima del rinforzo sono le "
                  "seguenti:"},
        FloorCase{"MidSpanItalian", false, Italian,
                  "La verifica viene eseguita nella sezione in Campata ovvero quella nella quale sono tese le fibre "
                  "inferiori.\nLe caratteristiche resistenti della sezione prima del rinforzo sono le seguenti:"},
        FloorCase{"SupportSpanish", true, Spanish,
                  "La comprobación de la sección se realizaapoyos y sobre apoyos donde se estira la fibra "
                  "superior.\nLas caracterísitcas resistentes de la sección antes del refuerzo son las siguientes:"},
        FloorCase{"MidSpanSpanish", false, Spanish,
                  "La comprobación de la sección se realizaen luz y sobre apoyos donde se estira la fibra "
                  "inferior.\nLas caracterísitcas resistentes de la sección antes del refuerzo son las siguientes:"},
        FloorCase{"EnglishGetsSpanish", false, English,
                  "La comprobación de la sección se realizaen luz y sobre apoyos donde se estira la fibra "
                  "inferior.\nLas caracterísitcas resistentes de la sección antes del refuerzo son las siguientes:"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FloorReport, ItalianTablesLeaveTheirFirstResistanceRowEmpty)
{
    const ReportDocument d = floorReport(floorForm(false), Italian, ',');
    const auto tables = d.tables();
    ASSERT_EQ(tables.size(), 8u);
    // The Italian geometry table has seven rows of data and an eighth empty row.
    EXPECT_EQ(rowsOf(*tables[0]), (std::vector<Row>{{"Base Anima ", "100", " mm"},
                                                    {"Larghezza Soletta", "500", " mm"},
                                                    {"Altezza Totale", "240", " mm"},
                                                    {"Altezza Soletta", "40", " mm"},
                                                    {"Copriferro", "20", " mm"},
                                                    {"Area di Acciaio Superiore", "100", " mm²"},
                                                    {"Area di Acciaio Inferiore", "157", " mm²"},
                                                    {"", "", ""}}));
    // FC = 1.2 gives 20,83 and 358,33. The shear rows are again 1.5 and 1.15 times smaller: 13,89
    // and 311,59.
    EXPECT_EQ(rowsOf(*tables[2]),
              (std::vector<Row>{
                  {"Resistenza di Calcolo a Compressione del Calcestruzzo Esistente - Flessione ", "20,83", "  MPa"},
                  {"Resistenza di Calcolo a Compressione del Calcestruzzo Esistente - Taglio* ", "13,89", "  MPa"},
                  {"Resistenza di Calcolo a Trazione dell'Acciaio Esistente - Flessione", "358,33", "  MPa"},
                  {"Resistenza di Calcolo a Trazione dell'Acciaio Esistente - Taglio*", "311,59", "  MPa"}}));
    EXPECT_EQ(tables[4]->rowTexts(2), (Row{"Resistenza Caratteristica  a Trazione", "8,50", " MPa"}));
    // In the floor the empty row comes first. MRd 14.0 prints with two fixed decimals, "14,00",
    // unlike the column's "187,5". The neutral axis 18.6 rounds to 19. Top strain 0.00012 prints
    // "0,0001".
    EXPECT_EQ(rowsOf(*tables[6]), (std::vector<Row>{{"", "", "", ""},
                                                    {"Momento Resistente ", "Mrd", "14,00", " kNm"},
                                                    {"Asse neutro", "x", "19", " mm"},
                                                    {"Deformazione dell'acciaio compresso", "ε", "0,0001", ""},
                                                    {"Deformazione dell'acciaio teso", "ε", "-0,01", ""},
                                                    {"Taglio Resistente ", "Vrd", "15,23", " kN"},
                                                    {"Altezza Utile ", "h ut", "220", " mm"},
                                                    {"Taglio Minimo ", "Vmin", "12,00", " kN"}}));
    // After the topping: the moment from N*mm, strains with four decimals.
    EXPECT_EQ(rowsOf(*tables[7]), (std::vector<Row>{{"", "", "", ""},
                                                    {"Momento Resistente  ", "Mrd", "21,46", " kNm"},
                                                    {"Asse neutro", "x", "30", " mm"},
                                                    {"Deformazione dell'acciaio compresso", "ε", "0,0020", ""},
                                                    {"Deformazione dell'acciaio teso", "ε", "-0,0046", ""},
                                                    {"Taglio Resistente ", "Vrd", "19,88", " kN"},
                                                    {"Altezza Utile ", "h ut", "255", "mm"},
                                                    {"Taglio Minimo ", "Vmin", "14,32", " kN"}}));
    // The Italian floor's results table has the same widths as the Italian column's.
    EXPECT_EQ(tables[6]->columnWidths_pt, (std::vector<double>{200, 35, 45, 0}));
}

TEST(FloorReport, SpanishTablesLeaveTheirLastRowEmpty)
{
    const ReportDocument d = floorReport(floorForm(true), Spanish, '.');
    const auto tables = d.tables();
    ASSERT_EQ(tables.size(), 8u);
    // The Spanish geometry table stops at seven rows, with no empty row.
    EXPECT_EQ(tables[0]->rows, 7);
    EXPECT_EQ(tables[0]->rowTexts(4), (Row{"Altura de capa de compresión", "40", " mm"}));
    EXPECT_EQ(tables[2]->rowTexts(2),
              (Row{"Resistencia de Cálculo a Compresión del Hormigón Existente - Cortante*  ", "13.89", "  MPa"}));
    // The Spanish table puts its empty row last, so the strain rows sit one row higher than in
    // Italian.
    EXPECT_EQ(rowsOf(*tables[6]), (std::vector<Row>{{"Momento Resistente ", "Mrd", "14.00", " kNm"},
                                                    {"Eje neutro", "x", "19", " mm"},
                                                    {"Deformación del acero comprimido", "ε", "0.0001", ""},
                                                    {"Deformación del acero traccionado", "ε", "-0.01", ""},
                                                    {"Resistencia a Cortante ", "Vrd", "15.23", " kN"},
                                                    {"Canto útil  ", "h ut", "220", " mm"},
                                                    {"Cortante Minimo  ", "Vmin", "12.00", " kN"},
                                                    {"", "", "", ""}}));
    EXPECT_EQ(tables[7]->rowTexts(5), (Row{"Resistencia a Cortante", "Vrd", "19.88", " kN"}));
    EXPECT_EQ(tables[7]->rowTexts(7), (Row{"Cortante Minimo ", "Vmin", "14.32", " kN"}));
    // The Spanish floor widens the second and third columns to 45 and 55 points.
    EXPECT_EQ(tables[6]->columnWidths_pt, (std::vector<double>{200, 45, 55, 0}));
}

// hR = 35 is printed as the topping's thickness in mm in both languages.
TEST(FloorReport, ToppingTextCarriesTheThickness)
{
    EXPECT_TRUE(hasText(floorReport(floorForm(false), Italian, ','),
                        " La sezione viene rinforzata con la realizzazione di una soletta estradossale di spessore 35 "
                        "mm, costituita da una malta cementizia bicomponente colabile ad elevatissime prestazioni "
                        "meccaniche, ritiro compensato  ed elevata duttilità, Strativ HPC® Floor.\n"));
    EXPECT_TRUE(hasText(floorReport(floorForm(false), Spanish, ','),
                        " La sección se refuerza colocando una capa superior, de 35 mm de espesor, de mortero "
                        "cementoso de elevadísima fluidez y altísimas prestaciones mecánicas, con retracción "
                        "compensada, fibrorreforzado y con elevada ductilidad, Strativ HPC® Floor.\n"));
}

TEST(FloorReport, SpacingAndFootnoteDifferByLanguage)
{
    const auto it = floorReport(floorForm(false), Italian, ',').texts();
    const auto es = floorReport(floorForm(false), Spanish, ',').texts();
    // Italian uses five spacer texts, and Spanish three plus one.
    EXPECT_EQ(std::count(it.begin(), it.end(), " \n"), 5);
    EXPECT_EQ(std::count(es.begin(), es.end(), " \n"), 3 + 1);
    EXPECT_EQ(std::count(es.begin(), es.end(), " "), 1 + 2); // after the confidence sentence, before the footnote
    // The Italian footnote ends with a line feed. The Spanish one is expected as given, without
    // one.
    EXPECT_EQ(*std::find_if(it.begin(), it.end(), [](const std::string& t) { return t.rfind("*   Si", 0) == 0; }),
              designStrengthFootnote(ReportLanguage{true}) + "\n");
    // Compares the result of find with false, so the Spanish footnote text must be present.
    EXPECT_EQ(std::find(es.begin(), es.end(), designStrengthFootnote(ReportLanguage{false})) == es.end(), false);
    EXPECT_TRUE(std::find(it.begin(), it.end(), " INTERVENTO DI RINFORZO \n") != it.end());
    EXPECT_TRUE(std::find(es.begin(), es.end(), "REFUERZO DE LA SECCIÓN \n") != es.end());
}

TEST(FloorReport, AnnexShowsTheSectionAndItsNeutralAxes)
{
    struct Case {
        bool topping;
        std::size_t drawings;
    };
    // With the topping the annex holds three drawings, and without it two.
    for (const Case& c : {Case{true, 3}, Case{false, 2}}) {
        floor::FloorForm form = floorForm(false);
        form.strengthenBox = c.topping;
        const ReportDocument d = floorReport(form, Italian, ',');
        // Drawings are counted from the annex heading to the end, so any drawing before the
        // heading is left out.
        const auto heading = std::find_if(d.blocks.begin(), d.blocks.end(), [](const ReportBlock& b) {
            const auto* run = std::get_if<TextRun>(&b);
            return run && run->text == "Allegato: sezione";
        });
        ASSERT_NE(heading, d.blocks.end());
        const auto drawings = std::count_if(
            heading, d.blocks.end(), [](const ReportBlock& b) { return std::holds_alternative<SectionDrawing>(b); });
        EXPECT_EQ(static_cast<std::size_t>(drawings), c.drawings) << c.topping;
    }
}

// ---- What the reports print against what the calculation used ----------------------

TEST(ReportStrains, RowsAreLabelledBySignCompressedFirst)
{
    struct Case {
        double top, bottom;
        Row italian, spanish; // label, strain of the two rows
    };
    // When the signs differ, the compressed bar comes first and the tensioned one second,
    // whichever face it lies on. When both signs are equal, the labels name the top and bottom
    // bars in that order.
    for (const Case& c : {
             Case{0.0012,
                  -0.01,
                  {"Deformazione dell'acciaio compresso", "0,0012", "Deformazione dell'acciaio teso", "-0,01"},
                  {"Deformación del acero comprimido", "0,0012", "Deformación del acero traccionado", "-0,01"}},
             // Over a support the top bars are stretched: they come second.
             Case{-0.0016,
                  0.0009,
                  {"Deformazione dell'acciaio compresso", "0,0009", "Deformazione dell'acciaio teso", "-0,0016"},
                  {"Deformación del acero comprimido", "0,0009", "Deformación del acero traccionado", "-0,0016"}},
             // A column in tension, or wholly compressed: the labels name the bars.
             Case{-0.0003,
                  -0.002,
                  {"Deformazione dell'acciaio superiore teso", "-0,0003", "Deformazione dell'acciaio inferiore teso",
                   "-0,002"},
                  {"Deformación del acero superior traccionado", "-0,0003",
                   "Deformación del acero inferior traccionado", "-0,002"}},
             Case{0.0035,
                  0.0009,
                  {"Deformazione dell'acciaio superiore compresso", "0,0035",
                   "Deformazione dell'acciaio inferiore compresso", "0,0009"},
                  {"Deformación del acero superior comprimido", "0,0035", "Deformación del acero inferior comprimido",
                   "0,0009"}},
         }) {
        for (bool italian : {true, false}) {
            // strainRows chooses the order and the labels; this test only formats the strains with
            // the up-to-four-decimals pattern.
            const auto rows = strainRows(c.top, c.bottom, ReportLanguage{italian});
            const Row got{rows[0].label, runtime::format(rows[0].strain, kUpToFourDecimalsPattern, ','), rows[1].label,
                          runtime::format(rows[1].strain, kUpToFourDecimalsPattern, ',')};
            EXPECT_EQ(got, italian ? c.italian : c.spanish) << c.top << " " << c.bottom;
        }
    }
}

// Without the jacket or the topping the report describes the existing section
// alone: no strengthening chapter, no HPC, no table after strengthening.
TEST(ReportWithoutStrengthening, DescribesTheExistingSectionOnly)
{
    struct Case {
        const char* name;
        ReportDocument document;
        const char* title;
        const char* absent; // a text of the strengthening chapter
        std::vector<Row> stressBlock;
        const char* resultsLead;
    };
    // Both forms turn the strengthening off and keep their calculated records.
    beamcolumn::BeamColumnForm column = beamColumnForm(true);
    column.strengthenBox = false;
    floor::FloorForm floorSection = floorForm(true);
    floorSection.strengthenBox = false;
    // clang-format off
    const Case cases[] = {
        {"column, Italian", beamColumnReport(column, Italian, ','), "VERIFICA DELLA SEZIONE IN C.A. ESISTENTE\n",
         " INTERVENTO DI RINFORZO \n", {{"Calcestruzzo esistente", "λ =", "0,80", "η =", "1,00"}},
         "Le caratteristiche resistenti della sezione sono le seguenti:"},
        {"column, Spanish", beamColumnReport(column, Spanish, '.'),
         "COMPROBACIÓN DE LA SECCIÓN DE H.A. EXISTENTE\n", " REFUERZO DE LA SECCIÓN \n",
         {{"Hormigón existente", "λ =", "0.80", "η =", "1.00"}},
         "Las características resistentes de la sección son las siguientes:"},
        {"floor, Italian", floorReport(floorSection, Italian, ','), "VERIFICA DEL SOLAIO IN C.A. ESISTENTE\n",
         " INTERVENTO DI RINFORZO \n", {{"Calcestruzzo esistente", "λ =", "0,80", "η =", "1,00"}},
         "La verifica viene eseguita nella sezione agli Appoggi ovvero quella nella quale sono tese le fibre "
         "superiori.\nLe caratteristiche resistenti della sezione sono le seguenti:"},
        {"floor, Spanish", floorReport(floorSection, Spanish, ','), "COMPROBACIÓN DEL FORJADO DE H.A. EXISTENTE\n",
         "REFUERZO DE LA SECCIÓN \n", {{"Hormigón existente", "λ =", "0,80", "η =", "1,00"}},
         "La comprobación de la sección se realizaapoyos y sobre apoyos donde se estira la fibra superior.\nLas "
         "características resistentes de la sección son las siguientes:"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Five tables, with the stress block at index 3 instead of 5.
        const auto tables = c.document.tables();
        // Geometry, materials, design strengths, stress block, resistances.
        ASSERT_EQ(tables.size(), 5u) << c.name;
        EXPECT_EQ(rowsOf(*tables[3]), c.stressBlock) << c.name;
        const auto texts = c.document.texts();
        EXPECT_EQ(texts.front(), c.title) << c.name;
        EXPECT_FALSE(hasText(c.document, c.absent)) << c.name;
        EXPECT_TRUE(hasText(c.document, c.resultsLead)) << c.name;
        // Every text is searched for a part that belongs only to the strengthened report: the
        // jacket material's name, its design document, and the after-strengthening leads.
        for (const std::string& t : texts) {
            EXPECT_EQ(t.find("HPC"), std::string::npos) << c.name << ": " << t;
            EXPECT_EQ(t.find("DT 204"), std::string::npos) << c.name << ": " << t;
            EXPECT_EQ(t.find("dopo  il rinforzo"), std::string::npos) << c.name;
            EXPECT_EQ(t.find("sección reforzada"), std::string::npos) << c.name;
        }
        // The floor picture belongs to the strengthening chapter's table, so no cell may hold it
        // here.
        for (const ReportTable* t : tables)
            for (const TableCell& cell : t->cells) EXPECT_NE(cell.picture, ReportPicture::Floor) << c.name;
    }
}

TEST(FloorReport, StressBlockTableGivesTheFactorsTheToppingIsCalculatedWith)
{
    const ReportDocument d = floorReport(floorForm(false), Spanish, '.');
    // The topping's lambda and eta print with three decimals, "0.712" and "0.825", while the
    // existing concrete row keeps 0.80 and 1.00.
    EXPECT_EQ(rowsOf(*d.tables()[5]), (std::vector<Row>{{"Hormigón existente", "λ =", "0.80", "η =", "1.00"},
                                                        {"Strativ HPC® Floor", "λ =", "0.712", "η =", "0.825"}}));
}

// Each example calculated as the window does it; its report prints the HPC's
// tensile strength as typed, the stress block of the boxes and the bar strains
// with the signs of the result boxes.
class ReportAgainstWindow : public ::testing::Test {
protected:
    RecordingUserInterface ui;
    std::filesystem::path folder = testing::freshFolder("report-against-window");
    // The session uses ',' and Italian, writes in the fresh folder and reports to the recording
    // interface.
    Session session{',', Italian, folder, &ui};

    void TearDown() override { std::filesystem::remove_all(folder); }

    // Serves both form types. The unqualified calls resolve by argument-dependent lookup to the
    // beamcolumn or floor functions of the form given.
    template <typename Form>
    void calculateExample(Form& form, const char* example)
    {
        formLoad(form, session);
        const std::string file = std::string(HPC_EXAMPLES_DIR) + "/" + example;
        ASSERT_TRUE(loadProjectFile(form, file, session)) << example;
        // calculate returns nothing on success, so EXPECT_FALSE checks that no error came back.
        // printEnabled must then be set, or no report can be printed.
        EXPECT_FALSE(calculate(form, session)) << example;
        ASSERT_TRUE(form.printEnabled) << example;
    }

    // The two strain rows of a resistance table against the window's per mille
    // texts: the same two values, each row labelled by its value's sign.
    static void expectStrains(const ReportTable& t, int firstRow, const std::string& top, const std::string& bottom,
                              const char* example)
    {
        // Drops the last three bytes of the window's text, the unit after the number. It reads the
        // rest with ',' and divides by 1000 to turn per mille into a strain.
        auto shown = [](const std::string& perMille) {
            return runtime::toDouble(perMille.substr(0, perMille.size() - 3), ',') / 1000;
        };
        // Both pairs are sorted, so the check holds whichever row the report puts first. 0.00006
        // allows for the report's four-decimal rounding of at most 0.00005, plus the window's own
        // rounding.
        std::vector<double> window{shown(top), shown(bottom)}, report;
        for (int row = firstRow; row < firstRow + 2; ++row) {
            const double value = runtime::toDouble(t.cell(row, 3).text, ',');
            const std::string& label = t.cell(row, 1).text;
            // A value of zero or more must be labelled compressed, and a negative one tensioned.
            EXPECT_EQ(label.find(value >= 0 ? "compresso" : "teso") != std::string::npos, true)
                << example << ": " << label << " " << value;
            report.push_back(value);
        }
        std::sort(window.begin(), window.end());
        std::sort(report.begin(), report.end());
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(report[i], window[i], 0.00006) << example;
    }
};

TEST_F(ReportAgainstWindow, BeamsAndColumns)
{
    using beamcolumn::ResultId, beamcolumn::DecBox;
    for (const char* example : {"column-jacket.hpc", "beam-jacket.hpc", "worked-column.hpc", "beam.hpc"}) {
        beamcolumn::BeamColumnForm form;
        calculateExample(form, example);
        const ReportDocument d = beamColumnReport(form, Italian, ',', folder);
        const auto tables = d.tables();
        const bool jacket = form.strengthenBox;
        // A jacket gives eight tables with the results in tables 6 and 7. Without it there are
        // five, with the results in table 4. Rows 4 and 5 hold the strains in both cases.
        ASSERT_EQ(tables.size(), jacket ? 8u : 5u) << example;
        expectStrains(*tables[jacket ? 6 : 4], 4, form.result(ResultId::topStrainExisting).text,
                      form.result(ResultId::bottomStrainExisting).text, example);
        if (!jacket) continue;
        expectStrains(*tables[7], 4, form.result(ResultId::topStrainStrengthened).text,
                      form.result(ResultId::bottomStrainStrengthened).text, example);
        // The tensile strength row must be the box's text read as a number and formatted again
        // with the "0.#0" pattern.
        EXPECT_EQ(tables[4]->cell(2, 2).text,
                  runtime::format(runtime::toDouble(form.decimalBoxes[DecBox::fFtk].text, ','), "0.#0", ','))
            << example;
        EXPECT_EQ(tables[5]->rowTexts(2), (Row{"Strativ HPC®", "λ =", "0,75", "η =", "0,90"})) << example;
    }
}

// A column's annex: the chart carries every action as a named marker, the
// governing one red, and the table is the one every window shows.
TEST_F(ReportAgainstWindow, ColumnAnnexTakesEveryDesignAction)
{
    beamcolumn::BeamColumnForm form;
    calculateExample(form, "column-jacket.hpc");
    // The actions replace the example's after the calculation. "far out" lies far beyond the
    // others.
    form.designActions = {
        {"SLU 1", 1500, 300, 100}, {"SLV +X", 800, 380, 150}, {"SLV -X", -200, -60, {}}, {"far out", 2500, 2000, {}}};
    // The check is computed the way the window does it. Its headers, rows and summary are the
    // texts the report's ninth table must repeat.
    const beamcolumn::ActionCheck check = beamcolumn::checkActions(form, form.designActions, ',');
    ASSERT_TRUE(check.checked);
    ASSERT_EQ(check.governing, 3u);
    for (std::int16_t language : {Italian, Spanish}) {
        const ReportDocument d = beamColumnReport(form, language, ',', folder);
        const auto texts = beamcolumn::actionTableTexts(check, form.designActions, language, ',');
        const auto tables = d.tables();
        ASSERT_EQ(tables.size(), 9u);
        std::vector<Row> rows{texts.headers};
        rows.insert(rows.end(), texts.rows.begin(), texts.rows.end());
        EXPECT_EQ(rowsOf(*tables[8]), rows);
        EXPECT_EQ(d.texts().back(), texts.summary + "\n");
        // Row 5 is the fourth action, because row 1 holds the headers; "far out" fails.
        EXPECT_EQ(tables[8]->rowTexts(5).back(), "NO");

        // Keeps the last drawing in the document. It must be the domain chart, identified by its
        // canvas width.
        const SectionDrawing* chart = nullptr;
        for (const ReportBlock& block : d.blocks)
            if (const auto* drawing = std::get_if<SectionDrawing>(&block)) chart = drawing;
        ASSERT_NE(chart, nullptr);
        ASSERT_EQ(chart->width_twips, kDomainCanvasWidth);
        for (const beamcolumn::NamedAction& a : form.designActions) {
            const auto name = std::find_if(chart->items.begin(), chart->items.end(), [&a](const SketchItem& item) {
                const auto* text = std::get_if<SketchText>(&item);
                return text && text->text == a.name;
            });
            ASSERT_NE(name, chart->items.end()) << a.name;
            // Only the governing action, index 3, may be drawn in red.
            const bool governing = a.name == "far out";
            EXPECT_EQ(std::get<SketchText>(*name).colour == colours::red, governing) << a.name;
            // Every name lies inside the canvas, also that of the action at the
            // top of the M scale.
            const SketchText& text = std::get<SketchText>(*name);
            EXPECT_GE(text.left, 0) << a.name;
            EXPECT_GE(text.top, 0) << a.name;
            EXPECT_LE(text.top + text.height_twips, kDomainCanvasHeight) << a.name;
        }
    }
}

TEST_F(ReportAgainstWindow, Floors)
{
    using floor::ResultId, floor::DecBox;
    for (const char* example :
         {"floor-support-topping.hpcf", "floor-midspan-topping.hpcf", "floor-support.hpcf", "floor-midspan.hpcf"}) {
        floor::FloorForm form;
        calculateExample(form, example);
        const ReportDocument d = floorReport(form, Italian, ',');
        const auto tables = d.tables();
        // strengthened() decides whether the topping chapter and its eight tables are there.
        const bool topping = form.strengthened();
        ASSERT_EQ(tables.size(), topping ? 8u : 5u) << example;
        expectStrains(*tables[topping ? 6 : 4], 4, form.result(ResultId::topStrainExisting).text,
                      form.result(ResultId::bottomStrainExisting).text, example);
        if (!topping) continue;
        expectStrains(*tables[7], 4, form.result(ResultId::topStrainStrengthened).text,
                      form.result(ResultId::bottomStrainStrengthened).text, example);
        const Row hpc = tables[5]->rowTexts(2);
        // lambda and eta are compared as numbers, so the report may print more or fewer decimals
        // than the boxes hold.
        EXPECT_EQ(runtime::toDouble(hpc[2], ','), runtime::toDouble(form.decimalBoxes[DecBox::lambda].text, ','))
            << example;
        EXPECT_EQ(runtime::toDouble(hpc[4], ','), runtime::toDouble(form.decimalBoxes[DecBox::eta].text, ','))
            << example;
        EXPECT_EQ(tables[4]->cell(2, 2).text,
                  runtime::format(runtime::toDouble(form.decimalBoxes[DecBox::fFtk].text, ','), "0.#0", ','))
            << example;
    }
}

} // namespace
} // namespace hpc::reports
