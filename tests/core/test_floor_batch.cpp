// hpc-calc on floor projects: the JSON object per file, the readable report,
// the exit statuses, and arbitrary bytes in place of a project.

#include <fstream>
#include <map>
#include <random>

#include <nlohmann/json.hpp>

#include "BatchFolder.h"
#include "FloorFixture.h"
#include "cli/Batch.h"

namespace hpc::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Fixture for the batch runs. `folder` and `options` come from BatchFolderTest. Every test here
// starts with JSON output switched on; the readable-report test switches it back off.
class FloorBatch : public BatchFolderTest {
protected:
    // The base SetUp must run first so that `folder` and `options` exist before the JSON switch is
    // set on them.
    void SetUp() override
    {
        BatchFolderTest::SetUp();
        options.json = true;
    }

    // Writes in binary mode so the CRLF line ends reach the file unchanged. The temporary stream
    // is closed at the end of its statement, so the file is complete before its path is returned.
    // Reusing a name overwrites the earlier file, and the mutation test relies on that each round.
    fs::path write(const std::string& bytes, const std::string& name = "p.hpcf")
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }

    // Builds a project one CRLF line at a time. The first line is True/False for the support
    // switch; the second is " 1 " or " 0 " (with spaces) for the topping. Then come ten values:
    // the web first, the slab width ninth, and the topping thickness tenth (an empty line without
    // topping). Three boolean lines close the project. Passing "" as the slab width leaves its
    // line empty; the tests use this to fail the check over a support or stop the loader at
    // mid-span.
    static std::string project(bool support, bool topping, const char* slabWidth = "500", const char* web = "100")
    {
        std::string bytes = std::string(support ? "True" : "False") + "\r\n" + (topping ? " 1 " : " 0 ") + "\r\n";
        for (const char* v : {web, "40", "20", "157", "100", "25", "430", "200", slabWidth, topping ? "40" : ""})
            bytes += std::string(v) + "\r\n";
        return bytes + "False\r\nFalse\r\nTrue\r\n";
    }

    // Keys in document order: ordered_json keeps insertion order, so comparing against a vector
    // checks both the names and their order in the output.
    static std::vector<std::string> keys(const Json& object)
    {
        std::vector<std::string> names;
        for (const auto& item : object.items()) names.push_back(item.key());
        return names;
    }
};

TEST_F(FloorBatch, WorkedToppedStripGivesOneJsonLineWithTheWindowsTexts)
{
    // The upper-case ".HPCF" extension must still be taken as a floor project by runProjectFile.
    const cli::FileReport report = cli::runProjectFile(write(project(false, true), "w.HPCF"), options);
    EXPECT_EQ(report.status, cli::Calculated);
    ASSERT_EQ(report.text.back(), '\n');
    // The only newline must be the final character, so the whole JSON object sits on one line; a
    // pretty-printed object would fail here.
    EXPECT_EQ(report.text.find('\n'), report.text.size() - 1); // one line
    const Json j = Json::parse(report.text);
    // The top-level keys and their order are fixed; an error field only appears when the
    // calculation is not completed.
    EXPECT_EQ(keys(j), (std::vector<std::string>{"module", "check", "record", "display", "messages"}));
    EXPECT_EQ(j["module"], "floor");
    // A passed check reports a null box; a failed one names the box, as in the check-failure test.
    EXPECT_EQ(j["check"], Json::parse(R"({"passed":true,"box":null})"));
    // With the topping, all eighteen boxes appear in the window's order; without it the seven
    // post-topping boxes and the two HPC boxes are left out.
    EXPECT_EQ(keys(j["display"]),
              (std::vector<std::string>{"Txfcd", "Txfyd", "txDec(8)", "txDec(9)", "txMRd", "txasse", "txepssup",
                                        "txepsinf", "txVRd", "txVRdc", "txVRdmin", "txMRd2", "txasse_post",
                                        "txepssup_post", "txepsinf_post", "txVRd2", "txVRdc_post", "txVRdfmin"}));
    // Display values are the window's texts, with comma separator and ‰ suffix, not numbers.
    EXPECT_EQ(j["display"]["txDec(8)"], "39,67");
    EXPECT_EQ(j["display"]["txMRd"], "11,21");
    EXPECT_EQ(j["display"]["txepsinf"], "-1,52‰");
    EXPECT_EQ(j["display"]["txMRd2"], "14,62");
    EXPECT_EQ(j["display"]["txVRdfmin"], "9,65");
    // The record holds raw numbers in the calculation's units: MRd_post 14.62e6 N·mm is shown as
    // "14,62" kNm, and the tolerance of 0.005e6 matches the two displayed decimals.
    EXPECT_EQ(j["record"]["hut_post"], 260);
    EXPECT_NEAR(j["record"]["MRd_post"].get<double>(), 14.62e6, 0.005e6); // N*mm
    std::size_t fields = 0;
    // Counting the fields of a default SectionRecord through forEachField means a field added to
    // the record raises the expected count with no change here.
    forEachField(SectionRecord{}, [&](const char*, double) { ++fields; });
    EXPECT_EQ(j["record"].size(), fields); // every field of the record by its name
    EXPECT_TRUE(j["messages"].empty());
}

// The example projects and what the window shows for them after "Apri" and
// "Calcola" (comma separator, Italian); the worked strips are checked above.
TEST_F(FloorBatch, ExampleProjectsShowTheirResults)
{
    using Texts = std::map<std::string, std::string>;
    // clang-format off
    const std::pair<const char*, Texts> examples[] = {
        {"floor-midspan.hpcf",
         {{"Txfcd", "23,75"},
          {"Txfyd", "313"},
          {"txMRd", "17,56"},
          {"txasse", "8,85"},
          {"txepssup", "-1,49‰"},
          {"txepsinf", "-1,49‰"},
          {"txVRd", "28,53"},
          {"txVRdc", "245,00"},
          {"txVRdmin", "12,24"}}},
        {"floor-support.hpcf",
         {{"Txfcd", "28,5"},
          {"Txfyd", "375"},
          {"txMRd", "-26,31"},
          {"txasse", "30,58"},
          {"txepssup", "-1,79‰"},
          {"txepsinf", "0,64‰"},
          {"txVRd", "33,60"},
          {"txVRdc", "245,00"},
          {"txVRdmin", "12,24"}}},
        {"floor-support-topping-60.hpcf",
         {{"Txfcd", "23,75"},
          {"Txfyd", "313"},
          {"txDec(8)", "39,67"},
          {"txDec(9)", "5,67"},
          {"txMRd", "-21,93"},
          {"txasse", "29,85"},
          {"txepssup", "-1,49‰"},
          {"txepsinf", "0,57‰"},
          {"txVRd", "33,60"},
          {"txVRdc", "245,00"},
          {"txVRdmin", "12,24"},
          {"txMRd2", "-65,17"},
          {"txasse_post", "104,14"},
          {"txepssup_post", "-0,93‰"},
          {"txepsinf_post", "0,52‰"},
          {"txVRd2", "36,97"},
          {"txVRdc_post", "305,00"},
          {"txVRdfmin", "14,12"}}},
    };
    // clang-format on
    for (const auto& [name, expected] : examples) {
        // The example files are read from the directory given by HPC_EXAMPLES_DIR, not from the
        // temporary folder.
        const cli::FileReport report = cli::runProjectFile(fs::path(HPC_EXAMPLES_DIR) / name, options);
        EXPECT_EQ(report.status, cli::Calculated) << name;
        const Json j = Json::parse(report.text);
        // The whole map is compared, so extra boxes fail too: the untopped examples must show
        // exactly nine boxes.
        EXPECT_EQ(j["display"].get<Texts>(), expected) << name;
        EXPECT_TRUE(j["messages"].empty()) << name;
    }
}

TEST_F(FloorBatch, WithoutToppingItsBoxesAreLeftOut)
{
    // runFloorFile skips the detection by extension and runs the floor module directly.
    const Json j = Json::parse(cli::runFloorFile(write(project(true, false)), options).text);
    EXPECT_EQ(keys(j["display"]), (std::vector<std::string>{"Txfcd", "Txfyd", "txMRd", "txasse", "txepssup", "txepsinf",
                                                            "txVRd", "txVRdc", "txVRdmin"}));
    EXPECT_EQ(j["display"]["txMRd"], "-6,66");
}

TEST_F(FloorBatch, FailedInputCheckExitsWithTwoAndSaysWhere)
{
    // Over a support an empty slab width fails the input check before any loader runs, giving
    // status CheckFailed instead of NotCompleted.
    const cli::FileReport report = cli::runFloorFile(write(project(true, false, "")), options);
    EXPECT_EQ(report.status, cli::CheckFailed);
    const Json j = Json::parse(report.text);
    // The `j` delimiter is needed because the text contains `)"` after txDec(3), which would end a
    // plain raw string.
    EXPECT_EQ(j["check"], Json::parse(R"j({"passed":false,"box":"txDec(3)"})j"));
    ASSERT_FALSE(j["messages"].empty());
    // The check's message is the last one and is of the status kind, the text the window puts in
    // its status bar.
    EXPECT_EQ(j["messages"].back()["kind"], "status");
    EXPECT_EQ(j["messages"].back()["text"], "Attenzione! E' necessario valorizzare tutti i campi richiesti.");
}

// An empty slab width at mid-span passes the check and stops the loader, both
// when the project is opened and at "Calcola": no result is reported.
TEST_F(FloorBatch, IncompleteRecordReportsNoResultsAndExitsWithThree)
{
    // At mid-span an empty slab width passes the check, so the failure surfaces as a loader error
    // and status NotCompleted.
    const cli::FileReport report = cli::runFloorFile(write(project(false, true, "")), options);
    EXPECT_EQ(report.status, cli::NotCompleted);
    const Json j = Json::parse(report.text);
    EXPECT_EQ(j["error"], "Type mismatch");
    // The boxes are present with empty texts rather than missing, so the display keeps its key
    // list.
    for (const char* box : {"Txfcd", "txMRd", "txVRd", "txMRd2", "txVRdfmin"}) EXPECT_EQ(j["display"][box], "") << box;
    // Opening: the loader stops at the empty slab width and the section drawing
    // cannot be scaled to a zero width; then the calculation's loader stops too.
    ASSERT_EQ(j["messages"].size(), 4u);
    // Order matters: the opening's loader error, then its drawing error, then the calculation's
    // loader error, then the status line.
    EXPECT_EQ(j["messages"][0]["text"], "Type mismatch");
    EXPECT_EQ(j["messages"][1]["text"], "Division by zero");
    EXPECT_EQ(j["messages"][2]["text"], "Type mismatch");
    EXPECT_EQ(j["messages"][3]["kind"], "status");
}

TEST_F(FloorBatch, UnreadableFileExitsWithOne)
{
    // A text that is not a project and an empty file must both be refused before any calculation.
    for (const std::string& bytes : {std::string("not a project\r\n"), std::string()}) {
        const cli::FileReport report = cli::runFloorFile(write(bytes), options);
        EXPECT_EQ(report.status, cli::Unreadable);
        const Json j = Json::parse(report.text);
        EXPECT_EQ(j["module"], "floor");
        // The error text must contain "riga".
        EXPECT_NE(j["error"].get<std::string>().find("riga"), std::string::npos);
    }
    // A file that does not exist is Unreadable as well.
    EXPECT_EQ(cli::runFloorFile(folder / "missing.hpcf", options).status, cli::Unreadable);
}

TEST_F(FloorBatch, ReadableReportListsInputsResultsAndMessages)
{
    // The readable report is searched for whole lines. The column spacing is part of each expected
    // text, so a change in padding fails here.
    options.json = false;
    const cli::FileReport report = cli::runFloorFile(write(project(true, true)), options);
    EXPECT_EQ(report.status, cli::Calculated);
    // The MRd and x lines show the existing and topped results side by side; over a support these
    // are -6,66/-30,02 kNm and 20,21/80,50 mm, as in the worked support case.
    for (const char* expected :
         {"Section: support, topping: yes, FC: 1.35", "Bs [mm]                 500", "Input check: passed",
          "MRd [kNm]                     -6,66         -30,02", "x [mm]                        20,21         80,50"})
        EXPECT_NE(report.text.find(expected), std::string::npos) << expected << "\n" << report.text;
}

// Arbitrary bytes where a project should be: never a crash, never a NaN or an
// infinity in the record or on display. The mutations start from a valid
// project so that many of them reach the analyses.
TEST_F(FloorBatch, MutatedProjectsNeverCrashOrShowNonFiniteValues)
{
    // Starting from the valid topped mid-span project keeps most mutations close enough to parse.
    const std::string valid = project(false, true);
    // A fixed seed makes the 400 rounds identical on every run, so a failure can be reproduced by
    // its round number.
    std::mt19937 random(20261213);
    // Characters that can form numbers, separators, line ends and the letters of True/False, so
    // inserts often make plausible but wrong values.
    const std::string alphabet = "0123456789.-+eE, \r\nTrueFals#";
    for (int round = 0; round < 400; ++round) {
        std::string bytes = valid;
        // One to four edits per round.
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // `at` ranges up to the size itself so that an insert can append. The erase and the
            // overwrite need `at < size`, hence their guards.
            const std::size_t at = random() % (bytes.size() + 1);
            switch (random() % 3) {
            case 0: bytes.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            case 1:
                if (at < bytes.size()) bytes.erase(at, 1);
                break;
            default:
                // Overwrites with any byte value from 0 to 255, including NUL and non-ASCII bytes.
                if (at < bytes.size()) bytes[at] = static_cast<char>(random() % 256);
                break;
            }
        }
        // Both settings derive from the round, so languages 0 and 2 always meet '.' and languages
        // 1 and 3 always meet ','.
        options.decimalSeparator = round % 2 ? ',' : '.';
        options.language = static_cast<std::int16_t>(round % 4);
        const cli::FileReport report = cli::runFloorFile(write(bytes), options);
        // Parsing runs before the status check: even an unreadable file must produce valid JSON.
        const Json j = Json::parse(report.text);
        if (report.status == cli::Unreadable) continue;
        // nlohmann serialises NaN and infinity as null, so a non-finite record value shows up here
        // as a non-number.
        for (const auto& [field, value] : j["record"].items())
            EXPECT_TRUE(value.is_number()) << field << " in round " << round;
        for (const auto& [box, text] : j["display"].items()) {
            const std::string s = text.get<std::string>();
            // Only the lower-case spellings "nan" and "inf" are searched for in the display texts.
            EXPECT_EQ(s.find("nan"), std::string::npos) << box << " = " << s;
            EXPECT_EQ(s.find("inf"), std::string::npos) << box << " = " << s;
        }
    }
}

} // namespace
} // namespace hpc::testing
