// Material presets: fcm from the concrete class, the steel value from the grade,
// in the user's number format and the interface language's steel list.

#include <gtest/gtest.h>

#include "model/MaterialPresets.h"
#include "session/Session.h"

using namespace hpc;

TEST(MaterialPresets, ConcreteClassGivesFckPlusEight)
{
    struct Case {
        int index;
        char sep;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {4, ',', "33,00"}, {4, '.', "33.00"}, {0, ',', "16,00"},
        {8, '.', "43.00"}, {-1, ',', "8,00"}, // nothing selected
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(concretePresetText(c.index, c.sep), c.text) << c.index << c.sep;
}

TEST(MaterialPresets, SteelGradeOverItsPartialFactorByLanguage)
{
    struct Case {
        std::int16_t language;
        int index;
        char sep;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {Italian, 0, '.', "391.30"}, // B450C: 450 / 1.15
        {English, 0, ',', "391,30"}, {NotChosen, 1, ',', "373,91"}, // FeB 44k: 430 / 1.15
        {Italian, 3, '.', "273.91"}, // FeB32k
        {Spanish, 1, ',', "416,67"}, // B500: 500 / 1.2
        {Spanish, 0, '.', "333.33"}, // B400
        {Spanish, 2, ',', "0,00"}, // no third grade in the Spanish list
        {Italian, -1, '.', "0.00"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(steelPresetText(c.language, c.index, c.sep), c.text) << c.language << " " << c.index;
}

TEST(MaterialPresets, SteelListFollowsTheLanguage)
{
    EXPECT_EQ(steelGrades(Spanish).size(), 2u);
    EXPECT_STREQ(steelGrades(Spanish)[1].name, "B500");
    EXPECT_EQ(steelGrades(English).size(), 4u);
    EXPECT_STREQ(steelGrades(English)[1].name, "FeB 44k");
}

TEST(MaterialPresets, OnlyProposalsThatHoldAValueAreTakenOver)
{
    struct Case {
        const char* proposedFcm;
        const char* proposedFym;
        const char* fcm;
        const char* fym;
        bool taken;
    };
    // clang-format off
    const Case cases[] = {
        {"", "", "25", "430", false}, // panel closed without choosing
        {"33,00", "", "33,00", "430", true},
        {"", "391,30", "25", "391,30", true},
        {"33,00", "391,30", "33,00", "391,30", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string fcm = "25", fym = "430";
        EXPECT_EQ(takeOverStrengthProposals(fcm, fym, c.proposedFcm, c.proposedFym), c.taken) << c.proposedFcm;
        EXPECT_EQ(fcm, c.fcm);
        EXPECT_EQ(fym, c.fym);
    }
}
