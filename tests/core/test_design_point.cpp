// hpc-calc --design-point: the option's text, and the safety factors a column's
// report gains (none for a beam).

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "BatchFolder.h"
#include "cli/Batch.h"
#include "cli/DesignPoint.h"

namespace {

namespace fs = std::filesystem;
using namespace hpc::cli;

TEST(DesignPointOption, AcceptsTwoNumbersWithAPoint)
{
    // Each case gives the text, whether it must parse, and the N and M it must yield; n and m are
    // ignored for refused texts.
    struct Case {
        const char* text;
        bool valid;
        double n, m;
    };
    // clang-format off
    const Case cases[] = {
        {"1500,450", true, 1500, 450},   {"-200.5,-80", true, -200.5, -80}, {"0,0", true, 0, 0},
        {"1500", false, 0, 0},           {"1500;450", false, 0, 0},        {"1,5,3", false, 0, 0},
        {"abc,1", false, 0, 0},          {" 1,2", false, 0, 0},            {"1e999,1", false, 0, 0},
        {"", false, 0, 0},               {"1500,", false, 0, 0},
        // Plain decimals within 10^9 only: huge, exponent, hexadecimal, signs,
        // non-finite and malformed numbers are refused, never taken as verified.
        {"1000000000,-1000000000", true, 1e9, -1e9}, {"0.5,.5", true, 0.5, 0.5},
        {"0,1e307", false, 0, 0},        {"1e308,1e308", false, 0, 0},     {"1.797e308,1", false, 0, 0},
        {"1000000000.01,0", false, 0, 0}, {"1e-300,1e-300", false, 0, 0},  {"0x5DC,1", false, 0, 0},
        {"+1500,450", false, 0, 0},      {"inf,1", false, 0, 0},           {"nan,1", false, 0, 0},
        {"1.2.3,1", false, 0, 0},        {"-,1", false, 0, 0},             {".,1", false, 0, 0},
        {"--1,1", false, 0, 0},          {"1 ,2", false, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto point = parseDesignPoint(c.text);
        EXPECT_EQ(point.has_value(), c.valid) << c.text;
        // Dereferencing only when both sides agree that the text parses keeps a wrong refusal from
        // reading an empty optional.
        if (point && c.valid) {
            EXPECT_EQ(point->N_kN, c.n) << c.text;
            EXPECT_EQ(point->M_kNm, c.m) << c.text;
        }
    }
}

// The third number, the shear V, is optional. Every bound on N and M holds for V too: 2000000000
// as V is refused like 1e307 as M.
TEST(SizingOption, TwoOrThreeNumbers)
{
    const auto two = parseSizingActions("1500,450");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->M_kNm, 450);
    // With two numbers, V_kN stays an empty optional rather than zero.
    EXPECT_FALSE(two->V_kN);
    const auto three = parseSizingActions("0,120.5,80");
    ASSERT_TRUE(three && three->V_kN);
    EXPECT_EQ(*three->V_kN, 80);
    for (const char* bad : {"1500", "1,2,3,4", "1,,2", "1,2,x", "0,1e307", "0,1,2000000000", "+1,2", "1,0x10"})
        EXPECT_FALSE(parseSizingActions(bad)) << bad;
}

// The refusal text quotes the option and the value as typed, and states the 10^9 limit in full
// digits.
TEST(ActionsOption, RefusalNamesTheOptionAndTheValue)
{
    const std::string text = refusedActionsText("--size-jacket", "0,1e307");
    EXPECT_NE(text.find("--size-jacket \"0,1e307\""), std::string::npos) << text;
    EXPECT_NE(text.find("1000000000"), std::string::npos) << text;
}

// The design point 1500 kN, 450 kNm is set for every test here; a test changes it or resets it
// before running a project.
class DesignPointReport : public hpc::testing::BatchFolderTest {
protected:
    void SetUp() override
    {
        // The base fixture's set-up runs before the design point is stored in its options.
        BatchFolderTest::SetUp();
        options.designPoint = hpc::DomainPoint{1500, 450};
    }

    // The options persist between calls, so whatever design point or sizing a test has set applies
    // to every project run through this helper. Only the json flag is switched.
    nlohmann::json json(const char* example)
    {
        options.json = true;
        return nlohmann::json::parse(runProjectFile(fs::path(HPC_EXAMPLES_DIR) / example, options).text);
    }
    std::string text(const char* example)
    {
        options.json = false;
        return runProjectFile(fs::path(HPC_EXAMPLES_DIR) / example, options).text;
    }
};

// The example column holds 1500 kN with 339 kNm before and 582 kNm after the
// jacket: 450 kNm lies between.
TEST_F(DesignPointReport, JacketedColumnOutsideBeforeInsideAfter)
{
    // The report's design object echoes N and M and gives an inside flag and a lambda for SdF
    // (before the jacket) and SdP (after it).
    const nlohmann::json design = json("column-jacket.hpc").at("design");
    EXPECT_EQ(design.at("N"), 1500);
    EXPECT_EQ(design.at("M"), 450);
    EXPECT_FALSE(design.at("SdF").at("inside").get<bool>());
    // 339.1 / 450 ≈ 0.754: the existing section falls short of the point.
    EXPECT_LT(design.at("SdF").at("lambda").get<double>(), 339.1 / 450);
    EXPECT_TRUE(design.at("SdP").at("inside").get<bool>());
    EXPECT_GT(design.at("SdP").at("lambda").get<double>(), 1);
    // The text report writes lambda with a decimal comma, so a factor below one starts "0,".
    EXPECT_NE(text("column-jacket.hpc").find("Design point N = 1500 kN, M = 450 kNm: SdF lambda = 0,"),
              std::string::npos);
}

// 4000 kN lies above the existing column's maximum axial load (3519 kN) but
// inside its domain, whose compression end takes the whole concrete area
// (4268.58 kN): not verified before the jacket.
TEST_F(DesignPointReport, AboveTheMaximumAxialLoadIsNeverVerified)
{
    options.designPoint = hpc::DomainPoint{4000, 20};
    const nlohmann::json design = json("column-jacket.hpc").at("design");
    EXPECT_FALSE(design.at("SdF").at("inside").get<bool>());
    // 3518.58 / 4000 ≈ 0.8796: the factor is capped by the maximum axial load rather than by the
    // domain's compression end, 4268.58 kN.
    EXPECT_NEAR(design.at("SdF").at("lambda").get<double>(), 3518.58 / 4000, 1e-9);
    EXPECT_TRUE(design.at("SdP").at("inside").get<bool>());
    // The factor is cut, not rounded, to two decimals: 0.8796 shows as 0,87.
    EXPECT_NE(text("column-jacket.hpc").find("SdF lambda = 0,87 (outside)"), std::string::npos);
}

// A point next to the origin: echoed as the plain decimals typed, lambda in a
// power of ten rather than hundreds of digits.
TEST_F(DesignPointReport, TinyPointStaysReadable)
{
    options.designPoint = hpc::DomainPoint{0.0000001, -0.0000001};
    const std::string line = text("column-jacket.hpc");
    const auto at = line.find("Design point N = 0.0000001 kN, M = -0.0000001 kNm: SdF lambda = ");
    ASSERT_NE(at, std::string::npos) << line;
    // Keeps only the report line from the design point to the end of that line.
    const std::string rest = line.substr(at, line.find('\n', at) - at);
    EXPECT_NE(rest.find("E+9 (inside)"), std::string::npos) << rest;
    EXPECT_LT(rest.size(), 140u) << rest;
}

// worked-column.hpc has no jacket, so it gets SdF only. A beam gets no design object and no design
// line, and without a design point no project gets one.
TEST_F(DesignPointReport, OnlyTheDomainsThatExist)
{
    const nlohmann::json unjacketed = json("worked-column.hpc");
    EXPECT_TRUE(unjacketed.at("design").contains("SdF"));
    EXPECT_FALSE(unjacketed.at("design").contains("SdP"));
    EXPECT_FALSE(json("beam-jacket.hpc").contains("design"));
    EXPECT_EQ(text("beam-jacket.hpc").find("Design point"), std::string::npos);
    options.designPoint.reset();
    EXPECT_FALSE(json("column-jacket.hpc").contains("design"));
}

TEST_F(DesignPointReport, SizingOfEachBeamOrColumn)
{
    options.designPoint.reset();
    // N = 1500 kN and M = 450 kNm, with no shear.
    options.sizeJacket = hpc::beamcolumn::DesignActions{1500, 450, {}};
    const nlohmann::json column = json("column-jacket.hpc").at("sizing");
    // The sizing gives a thickness of at least 10 and a lambda of at least 1 at that thickness.
    EXPECT_GE(column.at("t").get<int>(), 10);
    EXPECT_GE(column.at("lambda").get<double>(), 1);
    EXPECT_NE(text("column-jacket.hpc").find("Jacket sizing: Minimum jacket thickness for this point: "),
              std::string::npos);
    // A near-zero point on the beam needs no jacket: the thickness is null and a reason is given
    // instead.
    options.sizeJacket = hpc::beamcolumn::DesignActions{0, 10, {}};
    const nlohmann::json beam = json("beam-jacket.hpc").at("sizing");
    EXPECT_TRUE(beam.at("t").is_null());
    EXPECT_EQ(beam.at("reason"), "The existing section carries this point without a jacket");
    // A floor file gets no sizing object.
    EXPECT_FALSE(json("floor-midspan.hpcf").contains("sizing"));
}

} // namespace
