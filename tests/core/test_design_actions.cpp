// A table of design actions: the reader of CSV/TSV files with its refusals,
// the check against hand-made domains, and hpc-calc --actions on the examples
// against a loop of --design-point runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BatchFolder.h"
#include "beamcolumn/DesignActionCheck.h"
#include "beamcolumn/DesignActionTable.h"
#include "beamcolumn/DesignActionTexts.h"
#include "cli/ActionsOption.h"
#include "cli/Batch.h"

namespace {

namespace fs = std::filesystem;
using namespace hpc;
using beamcolumn::ActionReadFault;
using beamcolumn::NamedAction;
using beamcolumn::readDesignActions;

TEST(DesignActionReader, DelimitersDecimalMarksAndHeaders)
{
    // Each case gives a file's text and the actions it must yield, in order; a missing V is an
    // empty optional.
    struct Case {
        const char* name;
        const char* text;
        std::vector<NamedAction> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"Italian export: ';' and decimal commas",
         "Combinazione;N;M;V\r\nSLU 1;1500,5;450,25;120\r\nSLV +X;-200,5;-80;\r\n",
         {{"SLU 1", 1500.5, 450.25, 120}, {"SLV +X", -200.5, -80, {}}}},
        {"English export: ',' and points, no header", "G1,1500.5,450\nG2,800,-300,95.5\n",
         {{"G1", 1500.5, 450, {}}, {"G2", 800, -300, 95.5}}},
        {"tab, other columns ignored, any case and order",
         "m3\tcase\tLABEL\tned\tV2\n310\t7\tE1\t900\t40\n\n-310\t8\tE2\t900\t40\n",
         {{"E1", 900, 310, 40}, {"E2", 900, -310, 40}}},
        {"';' with points, byte order mark, blank lines, quotes", "\xEF\xBB\xBF\n\"a;b\";1000.5;+20\n;2;3\n",
         {{"a;b", 1000.5, 20, {}}, {"2", 2, 3, {}}}},
        {"no name column: the row number", "NEd;MEd\n10;20\n30;40\n", {{"1", 10, 20, {}}, {"2", 30, 40, {}}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto reading = readDesignActions(c.text);
        // The English message is built only when a case fails, so the reason appears in the
        // report.
        ASSERT_FALSE(reading.error) << c.name << ": " << beamcolumn::actionReadMessage(English, *reading.error);
        ASSERT_EQ(reading.actions.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const NamedAction &got = reading.actions[i], &want = c.expected[i];
            EXPECT_EQ(got.name, want.name) << c.name;
            EXPECT_EQ(got.N_kN, want.N_kN) << c.name << " " << want.name;
            EXPECT_EQ(got.M_kNm, want.M_kNm) << c.name << " " << want.name;
            EXPECT_EQ(got.V_kN, want.V_kN) << c.name << " " << want.name;
        }
    }
}

// Builds a ';' table with a header and count rows named C0, C1 and so on, each with N 1000 and M
// 100; count rows take count + 1 lines.
std::string rows(std::size_t count)
{
    std::string text = "name;N;M\n";
    for (std::size_t i = 0; i < count; ++i) {
        text += 'C';
        text += std::to_string(i);
        text += ";1000;100\n";
    }
    return text;
}

// Each refusal names its line in the three languages, and no action survives it.
TEST(DesignActionReader, EveryFaultRefusesTheWholeTable)
{
    struct Case {
        std::string text;
        ActionReadFault fault;
        const char* italian;
        const char* english;
    };
    // clang-format off
    const Case cases[] = {
        {"", ActionReadFault::Empty, "Il file non contiene azioni", "The file holds no actions"},
        {" \n\r\n", ActionReadFault::Empty, "Il file non contiene azioni", "The file holds no actions"},
        {"name;N;M\n", ActionReadFault::Empty, "Il file non contiene azioni", "The file holds no actions"},
        {"G1;1500;450\nG2;15OO;450\n", ActionReadFault::BadNumber, "Riga 2: \"15OO\" non è un numero",
         "Line 2: \"15OO\" is not a number"},
        {"G1;1500;450\nG2;;450\n", ActionReadFault::BadNumber, "Riga 2: \"\" non è un numero",
         "Line 2: \"\" is not a number"},
        // A point where the file's decimal mark is a comma may group thousands.
        {"G1;1500,5;450\nG2;1.500;450\n", ActionReadFault::BadNumber, "Riga 2: \"1.500\" non è un numero",
         "Line 2: \"1.500\" is not a number"},
        {"G1;1;2\nG2;1e999;450\n", ActionReadFault::BadNumber, "Riga 2: \"1e999\" non è un numero",
         "Line 2: \"1e999\" is not a number"},
        {"G1;1;2;3;4\n", ActionReadFault::ColumnCount,
         "Riga 1: numero di colonne diverso dalla prima riga (trovate/attese) 5/4",
         "Line 1: number of columns differs from the first row (found/expected) 5/4"},
        {"name;N;V\nG1;1500;80\n", ActionReadFault::MissingColumn, "Riga 1: manca la colonna M",
         "Line 1: missing column M"},
        {"name;M2;M3;N\nG1;1;2;3\n", ActionReadFault::DuplicateColumn, "Riga 1: colonna ripetuta M",
         "Line 1: column given twice M"},
        // The first row decides the delimiter: a later row written with another
        // one, or a comma-separated file with decimal commas, shows as a column count.
        {"G1;1500;450\nG2,1500,450\n", ActionReadFault::ColumnCount,
         "Riga 2: numero di colonne diverso dalla prima riga (trovate/attese) 1/4",
         "Line 2: number of columns differs from the first row (found/expected) 1/4"},
        {"name,N,M\nG1,1500,450\nG2,1500,5,450\n", ActionReadFault::ColumnCount,
         "Riga 3: numero di colonne diverso dalla prima riga (trovate/attese) 4/3",
         "Line 3: number of columns differs from the first row (found/expected) 4/3"},
        {"G1 1500 450\n", ActionReadFault::NoDelimiter, "Riga 1: nessun separatore di colonna (; , o tabulazione)",
         "Line 1: no column delimiter (; , or tab)"},
        {rows(beamcolumn::kMaxDesignActions + 1), ActionReadFault::TooManyRows, "Riga 10002: più di 10 000 azioni",
         "Line 10002: more than 10 000 actions"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto reading = readDesignActions(c.text);
        ASSERT_TRUE(reading.error) << c.english;
        // A fault leaves no action, not even the rows before it.
        EXPECT_TRUE(reading.actions.empty()) << c.english;
        EXPECT_EQ(reading.error->fault, c.fault) << c.english;
        EXPECT_EQ(beamcolumn::actionReadMessage(Italian, *reading.error), c.italian);
        EXPECT_EQ(beamcolumn::actionReadMessage(English, *reading.error), c.english);
        // Only the Spanish message's presence is checked.
        EXPECT_FALSE(beamcolumn::actionReadMessage(Spanish, *reading.error).empty());
    }
    // A table of exactly kMaxDesignActions rows is accepted, so the limit is inclusive.
    const auto full = readDesignActions(rows(beamcolumn::kMaxDesignActions));
    EXPECT_FALSE(full.error);
    EXPECT_EQ(full.actions.size(), beamcolumn::kMaxDesignActions);
}

// A number typed into a cell: either decimal point, a sign, nothing else; a
// text that could be read as another number is refused.
TEST(DesignActionReader, TypedCellValues)
{
    // clang-format off
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1500", 1500.0},   {"-450,25", -450.25}, {"-450.25", -450.25}, {"+12,5", 12.5},  {" 7 ", 7.0},
        {",5", 0.5},        {"0", 0.0},           {"", std::nullopt},   {" ", std::nullopt},
        {"1.500,5", std::nullopt}, {"1,500,5", std::nullopt}, {"2e5", std::nullopt}, {"12 kN", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"--5", std::nullopt}, {"5-", std::nullopt},
        {"-", std::nullopt}, {",", std::nullopt}, {"1 500", std::nullopt}, {"0x10", std::nullopt},
        {"\"12\"", std::nullopt}, {"1e999", std::nullopt},
    };
    // clang-format on
    for (const auto& [text, expected] : cases) EXPECT_EQ(beamcolumn::typedActionValue(text), expected) << text;
    // 400 nines exceed the largest double (about 1.8e308), so the value is refused rather than
    // turned into infinity.
    EXPECT_FALSE(beamcolumn::typedActionValue(std::string(400, '9'))); // beyond the largest double
    // What may still become a number while it is typed; the rest is refused key by key.
    for (const char* start : {"", "-", "+", "12,", "-,", "1500,5", " 3"})
        EXPECT_TRUE(beamcolumn::typedActionValueStart(start)) << start;
    // These can no longer become a number, for example after a second mark, a trailing sign or a
    // letter.
    for (const char* refused : {"1,5,", "1.5,", "--", "5-", "2e", "12 k", "1 5", "x"})
        EXPECT_FALSE(beamcolumn::typedActionValueStart(refused)) << refused;
}

// Pasted or imported rows go under the table's, all or none, never past the
// limit a file has; the refusal names the first row beyond it.
TEST(DesignActionReader, AppendedRowsFitTheTableOrChangeNothing)
{
    // The table is one row short of the limit: the two rows do not both fit, so the refusal names
    // the second appended row and the table stays unchanged.
    std::vector<NamedAction> table(beamcolumn::kMaxDesignActions - 1, NamedAction{"x", 1, 2, {}});
    const auto refused = beamcolumn::appendActions(table, {{"a", 1, 1, {}}, {"b", 2, 2, {}}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->fault, beamcolumn::ActionReadFault::TooManyRows);
    EXPECT_EQ(refused->line, 2u);
    EXPECT_EQ(table.size(), beamcolumn::kMaxDesignActions - 1);
    // An empty optional means the rows were taken; the single row fills the table to exactly the
    // limit.
    EXPECT_FALSE(beamcolumn::appendActions(table, {{"a", 1, 1, {}}}));
    EXPECT_EQ(table.back().name, "a");
    // A full table refuses any further row, yet appending nothing is still accepted.
    EXPECT_TRUE(beamcolumn::appendActions(table, {{"c", 1, 1, {}}}));
    EXPECT_FALSE(beamcolumn::appendActions(table, {}));
}

// A domain file's rows spread along the four sides of a rectangle, corners included.
DomainTable rectangle(double nMin, double nMax, double m)
{
    // Corners in order around the rectangle, N along one axis and M along the other; side k runs
    // from corner k to corner k + 1, and the last side runs back to the first corner.
    const DomainPoint corners[] = {{nMin, -m}, {nMax, -m}, {nMax, m}, {nMin, m}};
    DomainTable table{};
    // Each side gets perSide rows; the last side takes whatever remains, so every entry of the
    // table is filled.
    const std::size_t perSide = table.size() / 4;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // min keeps rows beyond 4 * perSide on the last side.
        const std::size_t side = std::min<std::size_t>(i / perSide, 3);
        const std::size_t steps = side == 3 ? table.size() - 3 * perSide : perSide;
        // f runs from 0 at the side's first corner towards 1 at the next. With 100 rows, perSide
        // is 25, and row 30 lies at f = 5/25 = 0.2 on the second side, from (nMax, -m) towards
        // (nMax, m).
        const double f = static_cast<double>(i - side * perSide) / static_cast<double>(steps);
        const DomainPoint &from = corners[side], &to = corners[(side + 1) % 4];
        table[i] = {from.N_kN + (to.N_kN - from.N_kN) * f, from.M_kNm + (to.M_kNm - from.M_kNm) * f};
    }
    return table;
}

// Rectangular domains make every lambda a hand calculation: before the jacket
// -1000 <= N <= 3000, |M| <= 200, N capped at 2800; after it -2000 <= N <=
// 5000, |M| <= 400, N capped at 4500. lambda is the smallest of the ratios.
TEST(DesignActionCheck, ColumnOnBothSidesOfBothDomains)
{
    beamcolumn::BeamColumnForm form;
    form.columnOption = true;
    form.record.emplace();
    // The existing domain, the jacketed domain, then the two N caps 2800 and 4500.
    form.domains = {rectangle(-1000, 3000, 200), rectangle(-2000, 5000, 400), 2800, 4500};
    const std::vector<NamedAction> actions = {
        {"A inside both", 1000, 100, {}}, // 200/100 = 2; 400/100 = 4
        {"B bending", 1500, 300, {}}, // 200/300; 400/300
        {"C tension", -500, -250, {}}, // 200/250; 400/250
        {"D axial cap", 4000, 50, {}}, // 2800/4000; 4500/4000
        {"E outside both", 2000, 450, {}}, // 200/450; 400/450
    };
    const struct {
        double before, after;
    } expected[] = {{2, 4}, {200.0 / 300, 400.0 / 300}, {0.8, 1.6}, {0.7, 1.125}, {200.0 / 450, 400.0 / 450}};
    const beamcolumn::ActionCheck check = beamcolumn::checkActions(form, actions, ',');
    ASSERT_TRUE(check.checked);
    EXPECT_TRUE(check.jacketed);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto& o = check.outcomes[i];
        EXPECT_NEAR(o.existing->lambda, expected[i].before, 1e-12) << actions[i].name;
        EXPECT_NEAR(o.jacketed->lambda, expected[i].after, 1e-12) << actions[i].name;
        // inside follows the existing lambda; with a jacket, holds follows the jacketed lambda.
        EXPECT_EQ(o.existing->inside, expected[i].before >= 1) << actions[i].name;
        EXPECT_EQ(o.holds, expected[i].after >= 1) << actions[i].name;
    }
    // E has the smallest jacketed lambda (400/450, about 0.889), so index 4 governs and not every
    // action holds.
    EXPECT_EQ(check.governing, 4u);
    EXPECT_FALSE(check.allHold);

    const std::vector<NamedAction> firstFour(actions.begin(), actions.begin() + 4);
    const auto held = beamcolumn::checkActions(form, firstFour, ',');
    EXPECT_EQ(held.governing, 3u); // lambda 1.125 after the jacket
    EXPECT_TRUE(held.allHold);

    // Without the jacketed domain the smallest lambda before the jacket governs: B's 0.667 at
    // index 1, while A, at 2, still holds.
    form.domains.jacketed.reset(); // no jacket: the existing domain decides
    const auto unjacketed = beamcolumn::checkActions(form, firstFour, ',');
    EXPECT_FALSE(unjacketed.jacketed);
    EXPECT_EQ(unjacketed.governing, 1u); // lambda 0.667 before
    EXPECT_FALSE(unjacketed.allHold);
    EXPECT_TRUE(unjacketed.outcomes[0].holds);

    form.domains = {};
    // With no domain at all, nothing is checked.
    EXPECT_FALSE(beamcolumn::checkActions(form, firstFour, ',').checked); // no domain: nothing checked
}

class ActionsReport : public hpc::testing::BatchFolderTest {
protected:
    // Written in binary so the line ends stay exactly as in the given text.
    fs::path write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
    // Reads the file through the command line's own reader; on failure the test stops and reports
    // why.
    void useActions(const std::string& text)
    {
        std::string why;
        options.actions = cli::readActionsFile(write("actions.csv", text), why);
        ASSERT_TRUE(options.actions) << why;
    }
    cli::FileReport run(const char* example, bool json)
    {
        options.json = json;
        // Runs one shipped example with the current options; the json flag chooses the report
        // format.
        return cli::runProjectFile(fs::path(HPC_EXAMPLES_DIR) / example, options);
    }
    nlohmann::json json(const char* example) { return nlohmann::json::parse(run(example, true).text); }
};

// An Italian export: ';' with decimal commas, two rows without V, and the origin as the last row.
const char* const kItalianColumnActions = "Combinazione;N;M;V\n"
                                          "SLU 1;1500;300;100\n"
                                          "SLU 2;1500,5;450,5;\n"
                                          "SLV +X;800;380;150\n"
                                          "SLV -X;-200;-60;150\n"
                                          "SLU 3;2500;100;50\n"
                                          "origine;0;0;\n";

// The factors of each action are exactly those of --design-point with its N and M.
TEST_F(ActionsReport, EachActionEqualsItsDesignPointRun)
{
    useActions(kItalianColumnActions);
    for (const char* example : {"column-jacket.hpc", "worked-column.hpc", "column-jacket-cover-removal.hpc"}) {
        for (const char separator : {',', '.'}) {
            options.decimalSeparator = separator;
            const nlohmann::json all = json(example);
            ASSERT_EQ(all.at("actions").size(), options.actions->size()) << example;
            const auto actions = *options.actions;
            for (std::size_t i = 0; i < actions.size(); ++i) {
                // Each action is run again alone as a design point with its N and M; its SdF and
                // SdP entries must appear in the same cases and be equal.
                options.designPoint = DomainPoint{actions[i].N_kN, actions[i].M_kNm};
                const nlohmann::json design = json(example).at("design");
                // Cleared so the next full run, for the other separator, carries no design point.
                options.designPoint.reset();
                const nlohmann::json& action = all.at("actions")[i];
                EXPECT_EQ(action.at("name"), actions[i].name);
                for (const char* key : {"SdF", "SdP"}) {
                    EXPECT_EQ(action.contains(key), design.contains(key)) << example << " " << key;
                    if (design.contains(key)) {
                        EXPECT_EQ(action.at(key), design.at(key)) << example << " " << i;
                    }
                }
            }
        }
    }
}

TEST_F(ActionsReport, ColumnGoverningActionTableAndSizing)
{
    useActions(kItalianColumnActions);
    const nlohmann::json column = json("column-jacket.hpc");
    const nlohmann::json& governing = column.at("governing");
    // The governing lambda equals the smallest SdP lambda among the actions; null lambdas are
    // skipped.
    double smallest = 1e300;
    for (const auto& action : column.at("actions"))
        if (!action.at("SdP").at("lambda").is_null())
            smallest = std::min(smallest, action.at("SdP").at("lambda").get<double>());
    EXPECT_EQ(governing.at("lambda").get<double>(), smallest);
    EXPECT_EQ(governing.at("name"), "SLV +X");
    // The origin (0, 0) has a null SdF lambda.
    EXPECT_TRUE(column.at("actions")[5].at("SdF").at("lambda").is_null()); // the origin
    const std::string text = run("column-jacket.hpc", false).text;
    EXPECT_NE(text.find("SLV +X"), std::string::npos);
    // The text report names the same governing action, with a lambda whose shown digits begin
    // "1,".
    EXPECT_NE(text.find("Governing action: SLV +X (lambda = 1,"), std::string::npos);

    // Sizing for the whole table must give a jacket at least as thick as the thickest needed by
    // any single action run alone.
    options.sizeForActions = true;
    const nlohmann::json sizing = json("column-jacket.hpc").at("sizing");
    int thickest = 0;
    for (const NamedAction& a : *options.actions) {
        options.sizeJacket = beamcolumn::DesignActions{a.N_kN, a.M_kNm, a.V_kN};
        // Turned off inside the loop so each run sizes for the one action set in sizeJacket; runs
        // with a null t are skipped.
        options.sizeForActions = false;
        const nlohmann::json alone = json("column-jacket.hpc").at("sizing");
        if (!alone.at("t").is_null()) thickest = std::max(thickest, alone.at("t").get<int>());
    }
    EXPECT_GE(sizing.at("t").get<int>(), thickest);
}

// The beam's ratios are |M| / MRd and |V| / VRd from its record, before and after.
TEST_F(ActionsReport, BeamMomentAndShearRatios)
{
    // A ',' table without decimal commas; B3 has no V.
    useActions("name,N,M,V\nB1,0,120,80\nB2,0,-200,60\nB3,0,30\n");
    const nlohmann::json beam = json("beam-jacket.hpc");
    const nlohmann::json& record = beam.at("record");
    const double MRd = record.at("MRd"), MRdPost = record.at("MRd_post");
    // The record's Vrd values are divided by 1000 to match the scale of the V values in the table.
    const double VRd = record.at("Vrd").get<double>() / 1000, VRdPost = record.at("Vrd_post").get<double>() / 1000;
    const auto& b2 = beam.at("actions")[1].at("ratios");
    // The ratios use |M|: B2's M of -200 gives 200 / MRd before and 200 / MRd_post after.
    EXPECT_DOUBLE_EQ(b2.at("M").get<double>(), 200 / MRd);
    EXPECT_DOUBLE_EQ(b2.at("M_post").get<double>(), 200 / MRdPost);
    EXPECT_DOUBLE_EQ(b2.at("V").get<double>(), 60 / VRd);
    EXPECT_DOUBLE_EQ(b2.at("V_post").get<double>(), 60 / VRdPost);
    EXPECT_TRUE(beam.at("actions")[2].at("ratios").at("V").is_null());
    // A beam's actions have no SdF entry.
    EXPECT_FALSE(beam.at("actions")[0].contains("SdF"));
    // The governing ratio is the largest ratio after the jacket; B3's 30 is below B2's 200, so it
    // cannot change the maximum.
    const double worst = std::max({120 / MRdPost, 80 / VRdPost, 200 / MRdPost, 60 / VRdPost});
    EXPECT_DOUBLE_EQ(beam.at("governing").at("ratio").get<double>(), worst);
    EXPECT_EQ(beam.at("governing").at("all_hold").get<bool>(), worst <= 1);
    // The run's status shows whether every action is carried.
    EXPECT_EQ(run("beam-jacket.hpc", true).status, worst <= 1 ? cli::Calculated : cli::ActionNotCarried);
}

// The table every window, the report and the workbook show: one cell per
// header, the user's decimal mark, the language's words.
TEST(DesignActionTexts, TableInTheUsersLanguageAndDecimalMark)
{
    beamcolumn::BeamColumnForm form;
    form.columnOption = true;
    form.record.emplace();
    form.domains = {rectangle(-1000, 3000, 200), rectangle(-2000, 5000, 400), 2800, 4500};
    const std::vector<NamedAction> actions = {{"SLU 1", 1500.5, 300, {}}, {"SLV +X", 2000, 450, 80}};
    const beamcolumn::ActionCheck check = beamcolumn::checkActions(form, actions, ',');

    const auto italian = beamcolumn::actionTableTexts(check, actions, 0, ',');
    ASSERT_EQ(italian.rows.size(), 2u);
    EXPECT_EQ(italian.headers[4], "λ esistente");
    for (const auto& row : italian.rows) EXPECT_EQ(row.size(), italian.headers.size());
    EXPECT_EQ(italian.rows[0][1], "1500,5");
    // A missing V shows as "-".
    EXPECT_EQ(italian.rows[0][3], "-");
    EXPECT_EQ(italian.rows[1][3], "80");
    // The last column says whether the action holds after the jacket: "sì" for 400/300 >= 1, "NO"
    // for 400/450 < 1.
    EXPECT_EQ(italian.rows[0].back(), "sì"); // 400 / 300 after the jacket
    EXPECT_EQ(italian.rows[1].back(), "NO"); // 400 / 450
    // The summary opens with the governing action and its lambda (400/450, about 0.889), written
    // with the decimal comma.
    EXPECT_EQ(italian.summary.rfind("Azione determinante: SLV +X (λ = 0,", 0), 0u) << italian.summary;
    EXPECT_NE(italian.summary.find("NON tutte"), std::string::npos);

    const auto english = beamcolumn::actionTableTexts(check, actions, English, '.');
    EXPECT_EQ(english.headers[5], "λ strengthened");
    EXPECT_EQ(english.rows[0][1], "1500.5");
    EXPECT_NE(english.summary.find("NOT every action holds"), std::string::npos);

    // With columnOption false the headers switch to the beam's ratio columns; an empty check gives
    // no rows even though two actions are passed.
    form.columnOption = false; // a beam's table has ratio columns
    EXPECT_EQ(beamcolumn::actionTableTexts(beamcolumn::ActionCheck{}, actions, English, '.').headers[4], "M/MRd");
    EXPECT_TRUE(beamcolumn::actionTableTexts(beamcolumn::ActionCheck{}, actions, English, '.').rows.empty());
}

TEST(RatioText, RoundedUpSoAnExcessNeverShowsOne)
{
    // Ratios round up to two decimals: 1.0001 shows as 1,01 and 0.404 as 0.41, so a ratio just
    // above one never reads 1,00, while exactly 1.0 stays 1,00.
    EXPECT_EQ(beamcolumn::ratioText(1.0, ','), "1,00");
    EXPECT_EQ(beamcolumn::ratioText(1.0001, ','), "1,01");
    EXPECT_EQ(beamcolumn::ratioText(0.404, '.'), "0.41");
}

} // namespace
