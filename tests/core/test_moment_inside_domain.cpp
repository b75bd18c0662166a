// Every resisting moment a column calculation shows lies on or inside its own
// M-N domain at the acting axial load, before and after the jacket: the safety
// factor of the point (NSd, MRd) against the domain as its file holds it is at
// least 0.99 (the rows sample the curve every H/50; their chords lie inside it).
// Over the example columns and a fixed set of generated ones, which reach every
// corner: tension beyond capacity, loads above the stress block's reach, bars
// and jackets unequal top to bottom.

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "BeamColumnFixture.h"
#include "interaction/SafetyFactor.h"

namespace hpc::testing {
namespace {

using beamcolumn::DecBox;
using beamcolumn::IntBox;
using beamcolumn::ResultId;
namespace fs = std::filesystem;

class MomentInsideDomain : public BeamColumnFixture {
protected:
    // Checks both sections of the calculated column; `what` names it.
    void expectMomentsInsideTheirDomains(const std::string& what)
    {
        const SectionRecord& p = *form.record;
        const double n_kN = p.Nsd / 1000;
        // Where the tension branch meets the first rows below the top face the
        // domain's chord cuts a notch into the curve (the safe side): a neutral
        // axis within two rows of the top face is not judged against it.
        if (form.domains.existing && !shown(ResultId::momentExisting).empty() && p.neutralAxis >= 2 * p.H / 50.0) {
            ++judged;
            EXPECT_GE(safetyFactor(asWritten(*form.domains.existing, ','), {n_kN, p.MRd}).lambda, 0.99)
                << what << ": existing, MRd = " << p.MRd << ", x = " << p.neutralAxis;
        }
        if (form.domains.jacketed && !shown(ResultId::momentStrengthened).empty() &&
            p.neutralAxis_post >= 2 * form.Htot / 50.0) {
            ++judged;
            EXPECT_GE(safetyFactor(asWritten(*form.domains.jacketed, ','), {n_kN, p.MRd_post}).lambda, 0.99)
                << what << ": jacketed, MRd = " << p.MRd_post << ", x = " << p.neutralAxis_post;
        }
    }

    int judged = 0;
};

TEST_F(MomentInsideDomain, ExampleColumns)
{
    for (const auto& entry : fs::directory_iterator(HPC_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".hpc") continue;
        load(',', Italian);
        ASSERT_TRUE(beamcolumn::loadProjectFile(form, entry.path().string(), session)) << entry.path();
        beamcolumn::openProject(form, "", entry.path().parent_path(), session);
        if (!form.isColumn()) continue;
        ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt) << entry.path();
        expectMomentsInsideTheirDomains(entry.path().filename().string());
    }
    EXPECT_GE(judged, 4);
}

// Uniform whole numbers from a fixed generator, the same on every platform.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : random_(seed) {}
    int between(int low, int high)
    {
        return low + static_cast<int>(random_() % static_cast<std::uint32_t>(high - low + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::mt19937 random_;
};

TEST_F(MomentInsideDomain, GeneratedColumns)
{
    Draw draw(20261213);
    for (int column = 0; column < 240; ++column) {
        load(',', Italian);
        std::ostringstream inputs;
        const int b = draw.between(200, 800), h = draw.between(200, 1200), c = draw.between(20, 60);
        const int afinf = draw.between(100, 3000), afsup = draw.between(100, 3000);
        const int fcm = draw.between(12, 60), fym = draw.between(200, 520);
        const double fc = draw.chance(34) ? 1.0 : draw.chance(50) ? 1.2 : 1.35;
        wholeBoxes(IntBox::b) = std::to_string(b);
        wholeBoxes(IntBox::H) = std::to_string(h);
        wholeBoxes(IntBox::cover) = std::to_string(c);
        wholeBoxes(IntBox::Afinf) = std::to_string(afinf);
        wholeBoxes(IntBox::Afsup) = std::to_string(afsup);
        wholeBoxes(IntBox::stirrupDiameter) = std::to_string(draw.between(6, 12));
        wholeBoxes(IntBox::stirrupSpacing) = std::to_string(draw.between(80, 300));
        decimalBoxes(DecBox::fcm) = std::to_string(fcm);
        decimalBoxes(DecBox::fym) = std::to_string(fym);
        form.fc100Option = fc == 1.0;
        form.fc120Option = fc == 1.2;
        form.fc135Option = fc == 1.35;
        // From beyond the tensile capacity to a little above the maximum axial load.
        const double tension_kN = (afinf + afsup) * fym / fc / 1000;
        const double squash_kN = (0.8 * b * h * fcm + (afinf + afsup) * fym) / fc / 1000;
        const int nsd = draw.between(static_cast<int>(-1.2 * tension_kN), static_cast<int>(1.05 * squash_kN));
        makeColumn(std::to_string(nsd));
        inputs << b << "x" << h << " c " << c << " Af " << afinf << " A'f " << afsup << " fcm " << fcm << " fym " << fym
               << " FC " << fc << " NSd " << nsd;
        if (draw.chance(60)) {
            tickJacket();
            const int b1 = draw.between(10, 100), b2 = draw.between(10, 100), h1 = draw.between(10, 100),
                      h2 = draw.between(10, 100);
            typeJacket(std::to_string(b1).c_str(), std::to_string(b2).c_str(), std::to_string(h1).c_str(),
                       std::to_string(h2).c_str());
            form.coverRemovalBox = draw.chance(30);
            inputs << " jacket " << b1 << "/" << b2 << "/" << h1 << "/" << h2
                   << (form.coverRemovalBox ? " cover removed" : "");
        }
        ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt) << inputs.str();
        expectMomentsInsideTheirDomains(inputs.str());
    }
    EXPECT_GE(judged, 200);
}

} // namespace
} // namespace hpc::testing
