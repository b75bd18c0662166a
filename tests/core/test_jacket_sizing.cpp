// Jacket sizing: the thinnest jacket the scan finds is checked against the
// window's own "Calcola" at t and at t - 1 mm, for columns and beams, with and
// without a design shear.

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "BeamColumnFixture.h"
#include "beamcolumn/JacketSizing.h"
#include "interaction/SafetyFactor.h"

namespace hpc {
namespace {

using beamcolumn::DesignActions;
using beamcolumn::IntBox;
using beamcolumn::JacketSizing;
using beamcolumn::SizingOutcome;

class JacketSizingTest : public testing::BeamColumnFixture {
protected:
    // Whether "Calcola" with a jacket of t mm (0: none) carries the actions,
    // judged from what it shows and writes: the domain file, MRd and VRd.
    bool calculateHolds(int t, const DesignActions& a)
    {
        // The form is copied before any jacket is typed and restored at the end, so every check
        // starts from the same unjacketed input. Without this, a check at t - 1 would begin from
        // the boxes left by the check at t.
        const beamcolumn::BeamColumnForm typed = form;
        if (t > 0) {
            tickJacket();
            // The slab text is read from the copy. For a beam, the fourth jacket value is this
            // slab depth rather than t, so the slab stays as the test typed it.
            const std::string mm = std::to_string(t), slab = typed.wholeBoxes[IntBox::slab].text;
            typeJacket(mm.c_str(), mm.c_str(), mm.c_str(), form.isColumn() ? mm.c_str() : slab.c_str());
        }
        // The check expects calculate to return an empty optional. If it returns a value, the test
        // is marked failed, but the check still goes on and reads the record.
        EXPECT_FALSE(beamcolumn::calculate(form, session).has_value());
        const SectionRecord p = *form.record;
        // With a jacket the jacketed domain file is read; with t = 0 the file for the existing
        // section is read.
        const auto domainFile = session.dataDir / (t > 0 ? kJacketedDomainFile : kExistingDomainFile);
        bool bending = false;
        // A column holds in bending when the point (N, M) lies inside the domain read from the
        // file, and a missing file counts as not holding. A beam compares |M| with MRd_post, or
        // with MRd when there is no jacket.
        if (form.isColumn())
            bending = std::filesystem::exists(domainFile) &&
                      safetyFactor(readDomainTable(domainFile, ','), {a.N_kN, a.M_kNm}).inside;
        else
            bending = std::abs(a.M_kNm) <= (t > 0 ? p.MRd_post : p.MRd);
        // Vrd is in N, so it is divided by 1000 to compare with V_kN. For example, 150000 N
        // becomes 150 kN.
        const double vRd_kN = (t > 0 ? p.Vrd_post : p.Vrd) / 1000;
        form = typed;
        // With no design shear, shear never decides the result.
        return bending && (!a.V_kN || *a.V_kN <= vRd_kN);
    }

    void typeColumn(const DesignActions& a)
    {
        typeWorkedSection();
        // N is cut to a whole number before it is typed. For example, 1500.0 is typed as "1500"
        // and -600 as "-600".
        makeColumn(std::to_string(static_cast<long>(a.N_kN)));
    }

    void typeBeam(const char* slab_mm)
    {
        typeWorkedSection();
        beamcolumn::selectBeam(form, session);
        // The slab is typed after selectBeam, so the beam's slab box holds the value this test
        // asks for.
        wholeBoxes(IntBox::slab) = slab_mm;
    }
};

TEST_F(JacketSizingTest, TheFoundThicknessHoldsAndOneMillimetreLessDoesNot)
{
    struct Case {
        const char* name;
        bool column;
        DesignActions actions;
    };
    // clang-format off
    const Case cases[] = {
        {"column just outside", true, {1500, 360, {}}},
        {"column far outside", true, {1500, 550, {}}},
        {"column in tension", true, {-600, 60, {}}},
        {"column with shear", true, {1500, 400, 200}},
        {"beam", false, {0, 280, {}}},
        {"beam with shear", false, {0, 120, 120}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Columns are typed with their own N. Every beam case uses the same 150 mm slab.
        if (c.column) {
            typeColumn(c.actions);
        } else {
            typeBeam("150");
        }
        const JacketSizing s = beamcolumn::sizeJacket(form, session, c.actions);
        ASSERT_EQ(s.outcome, SizingOutcome::Found) << c.name;
        EXPECT_TRUE(calculateHolds(s.t_mm, c.actions)) << c.name << " at " << s.t_mm;
        // t - 1 is only tried above the smallest thickness the scan allows, because nothing
        // thinner is ever offered.
        if (s.t_mm > beamcolumn::kSizingMinJacket_mm) {
            EXPECT_FALSE(calculateHolds(s.t_mm - 1, c.actions)) << c.name << " at " << s.t_mm - 1;
        }
        // A column result carries λ and a beam result does not. When λ is present it is at least
        // 1.
        EXPECT_EQ(s.lambda.has_value(), c.column) << c.name;
        if (s.lambda) {
            EXPECT_GE(*s.lambda, 1) << c.name;
        }
        // When a shear is given, the VRd reported by the sizing must cover it.
        if (c.actions.V_kN) {
            EXPECT_GE(s.VRd_kN, *c.actions.V_kN) << c.name;
        }
    }
}

TEST_F(JacketSizingTest, OtherOutcomes)
{
    struct Case {
        const char* name;
        bool column;
        DesignActions actions;
        SizingOutcome outcome;
    };
    // clang-format off
    const Case cases[] = {
        {"column inside already", true, {1500, 300, {}}, SizingOutcome::ExistingHolds},
        {"beam inside already", false, {0, 100, {}}, SizingOutcome::ExistingHolds},
        {"column beyond any jacket", true, {1500, 5000, {}}, SizingOutcome::NoneUpToMax},
        {"shear beyond any jacket", false, {0, 100, 5000}, SizingOutcome::NoneUpToMax},
    };
    // clang-format on
    for (const Case& c : cases) {
        if (c.column) {
            typeColumn(c.actions);
        } else {
            typeBeam("150");
        }
        const JacketSizing s = beamcolumn::sizeJacket(form, session, c.actions);
        EXPECT_EQ(s.outcome, c.outcome) << c.name;
        // ExistingHolds is checked with no jacket at all. NoneUpToMax is checked by showing that
        // even the largest jacket fails.
        if (c.outcome == SizingOutcome::ExistingHolds) {
            EXPECT_TRUE(calculateHolds(0, c.actions)) << c.name;
        } else {
            EXPECT_FALSE(calculateHolds(beamcolumn::kSizingMaxJacket_mm, c.actions)) << c.name;
        }
    }
    // Clearing H leaves the form incomplete. Sizing must then report InputsMissing without putting
    // any message in front of the user.
    wholeBoxes(IntBox::H).clear();
    EXPECT_EQ(beamcolumn::sizeJacket(form, session, {0, 100, {}}).outcome, SizingOutcome::InputsMissing);
    EXPECT_TRUE(ui.messages.empty());
}

// Several actions at once: the thickness found carries every one of them, one
// millimetre less fails at least one, and it is never thinner than the
// thickness any action alone needs.
TEST_F(JacketSizingTest, EveryActionOfAListHolds)
{
    struct Case {
        const char* name;
        bool column;
        std::vector<DesignActions> actions;
    };
    // clang-format off
    const Case cases[] = {
        {"column, both signs of M", true, {{1500, 360, {}}, {1500, -420, {}}, {1500, 300, {}}}},
        {"beam, moment and shear", false, {{0, 280, {}}, {0, -150, 120}, {0, 60, {}}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        if (c.column) {
            typeColumn(c.actions.front());
        } else {
            typeBeam("150");
        }
        const JacketSizing all = beamcolumn::sizeJacket(form, session, std::span<const DesignActions>(c.actions));
        ASSERT_EQ(all.outcome, SizingOutcome::Found) << c.name;
        for (const DesignActions& a : c.actions) {
            EXPECT_TRUE(calculateHolds(all.t_mm, a)) << c.name << " M = " << a.M_kNm;
            // Sizing for one action alone may fail. Only a Found thickness for that action is
            // compared with the thickness for the whole list.
            const JacketSizing alone = beamcolumn::sizeJacket(form, session, a);
            if (alone.outcome == SizingOutcome::Found) {
                EXPECT_GE(all.t_mm, alone.t_mm) << c.name;
            }
        }
        bool oneFails = false;
        // After the first failure, the remaining actions are skipped.
        for (const DesignActions& a : c.actions) oneFails = oneFails || !calculateHolds(all.t_mm - 1, a);
        EXPECT_TRUE(oneFails) << c.name << " at " << all.t_mm - 1;
    }
    // An empty list of actions counts as missing input.
    const std::vector<DesignActions> none;
    EXPECT_EQ(beamcolumn::sizeJacket(form, session, std::span<const DesignActions>(none)).outcome,
              SizingOutcome::InputsMissing);
}

// The decimal comma comes from the third argument. λ = 1.0271 is shown as "1,02". With
// ExistingHolds, λ is not printed, and NotChosen falls back to the Italian text. The 150 mm in the
// NoneUpToMax line comes from the sizing itself, since the record carries 0.
TEST(JacketSizingLine, EachOutcomeAndLanguage)
{
    struct Case {
        std::int16_t language;
        JacketSizing sizing;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {Italian, {SizingOutcome::Found, 35, 1.0271, 0, 0}, "Spessore minimo del ringrosso per questo punto: 35 mm (\u03bb = 1,02)"},
        {Spanish, {SizingOutcome::Found, 35, 1.0271, 0, 0}, "Espesor mínimo del recrecido para este punto: 35 mm (\u03bb = 1,02)"},
        {English, {SizingOutcome::Found, 12, std::nullopt, 0, 0}, "Minimum jacket thickness for this point: 12 mm"},
        {English, {SizingOutcome::NoneUpToMax, 0, std::nullopt, 0, 0}, "No jacket up to 150 mm carries this point"},
        {NotChosen, {SizingOutcome::ExistingHolds, 0, 1.5, 0, 0}, "La sezione esistente regge questo punto senza ringrosso"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(beamcolumn::sizingLine(c.language, c.sizing, ','), c.text);
}

} // namespace
} // namespace hpc
