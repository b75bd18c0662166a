// The "Calcola" driver: what the window shows after a calculation, the domain
// files it leaves behind, and its warnings.

#include "BeamColumnFixture.h"

#include "interaction/SafetyFactor.h"
#include "project/LineFile.h"

#include <algorithm>
#include <functional>

namespace hpc::testing {
namespace {

using beamcolumn::DecBox;
using beamcolumn::IntBox;
using beamcolumn::ResultId;
namespace fs = std::filesystem;

class BeamColumnDriver : public BeamColumnFixture {
protected:
    bool domainFileExists(const char* name) const { return fs::exists(session.dataDir / name); }
    void leaveStaleDomainFiles()
    {
        writeLinesAtomically(session.dataDir / "sdf.TXT", {"old"});
        writeLinesAtomically(session.dataDir / "SdP.txt", {"old"});
    }
};

TEST_F(BeamColumnDriver, EmptyFormBeepsAndAsksForEveryInput)
{
    EXPECT_EQ(beamcolumn::calculate(form, session), boxRef(IntBox::b));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(form.status.background, colours::yellow);
    EXPECT_EQ(form.status.caption, "Attenzione! E' necessario valorizzare tutti i campi richiesti.");
    EXPECT_FALSE(form.record.has_value());
}

TEST_F(BeamColumnDriver, WorkedColumnShowsItsResultsAndWritesItsDomain)
{
    typeWorkedSection();
    makeColumn("1500");
    leaveStaleDomainFiles();
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    EXPECT_EQ(shown(ResultId::axialExisting), "3519");
    EXPECT_EQ(shown(ResultId::fcd), "25,00");
    EXPECT_EQ(shown(ResultId::fyd), "430");
    EXPECT_EQ(form.record->NRd, 3518580.0);
    // Equilibrium at 1500 kN lies next to the domain point N = 1500.00 kN, M = 339.09 kNm.
    EXPECT_EQ(shown(ResultId::momentExisting), "338,92");
    EXPECT_EQ(shown(ResultId::topStrainExisting).substr(shown(ResultId::topStrainExisting).size() - 3), "\u2030");
    EXPECT_TRUE(domainFileExists("SdF.txt"));
    EXPECT_FALSE(domainFileExists("SdP.txt"));
    EXPECT_FALSE(domainFileExists("sdf.TXT"));
    EXPECT_TRUE(form.viewButtonEnabled);
    EXPECT_TRUE(form.printEnabled);
    EXPECT_TRUE(form.sketchVisible);
    EXPECT_TRUE(form.record->calculated);
    EXPECT_EQ(form.status.background, colours::statusBar);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BeamColumnDriver, BeamLeavesNoDomainFilesAndNoDomainButton)
{
    typeWorkedSection();
    leaveStaleDomainFiles();
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    EXPECT_FALSE(domainFileExists("SdF.txt") || domainFileExists("sdf.TXT") || domainFileExists("SdP.txt"));
    EXPECT_FALSE(form.viewButtonEnabled);
    EXPECT_EQ(form.record->Nsd, 1000.0);
    // A beam's bottom bars are stretched: the strain shows negative.
    EXPECT_EQ(shown(ResultId::bottomStrainExisting)[0], '-');
}

TEST_F(BeamColumnDriver, EnglishKeepsThePrintMenuDisabled)
{
    load('.', English);
    typeWorkedSection();
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    EXPECT_FALSE(form.printEnabled);
    EXPECT_EQ(shown(ResultId::fcd), "25.00");
}

TEST_F(BeamColumnDriver, AxialLoadAboveTheMaximumStopsTheExistingAnalysis)
{
    typeWorkedSection();
    makeColumn("3519"); // NRd = 3518.58 kN
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].title, "Il valore dello sforzo normale sollecitante è troppo elevato!");
    EXPECT_EQ(ui.messages[0].text, "Lo sforzo Normale massimo della sezione non rinforzata è 3519 kN");
    EXPECT_EQ(form.decimalBoxes[DecBox::Nsd].background, colours::red);
    EXPECT_EQ(form.result(ResultId::axialExisting).background, colours::red);
    EXPECT_EQ(shown(ResultId::momentExisting), "0,00");
    EXPECT_FALSE(domainFileExists("SdF.txt"));

    // Without a chosen language the warning is not shown, the red boxes are.
    load(',', NotChosen);
    typeWorkedSection();
    makeColumn("3519");
    beamcolumn::calculate(form, session);
    EXPECT_TRUE(ui.messages.size() == 1u);
    EXPECT_EQ(form.decimalBoxes[DecBox::Nsd].background, colours::red);
}

// Below the tensile capacity, -(Af + A'f) fyd = -518.58 kN before the jacket
// and -(518.58 + 16400 * 8.5 / 1.5 / 1000) = -611.51 kN after a 10 mm jacket,
// no moment is carried: a warning per section in the user's language, the
// moment, axis and strain boxes empty, shear as for any load.
TEST_F(BeamColumnDriver, TensionBeyondTheCapacityLeavesTheFlexureBoxesEmpty)
{
    struct Case {
        std::int16_t language;
        const char* existingTitle;
        const char* existingText;
        const char* jacketedText;
    };
    // clang-format off
    const Case cases[] = {
        {Italian, "Il valore dello sforzo normale di trazione è troppo elevato!",
         "Lo sforzo Normale minimo (trazione) della sezione non rinforzata è -519 kN",
         "Lo Sforzo Normale minimo (trazione) della sezione rinforzata è -612 kN"},
        {Spanish, "¡Esfuerzo Normal de tracción excesivo!",
         "El Esfuerzo Normal mínimo (tracción) de la sección sin refuerzo es -519 kN",
         "El Esfuerzo Normal mínimo (tracción) de la sección reforzada es -612 kN"},
        {English, "Tensile Axial Load is Excessive!", "Minimum (tensile) Axial load of Unreinforced section is -519 kN",
         "Minimum (tensile) Axial load of Reinforced section is -612 kN"},
        {NotChosen, nullptr, nullptr, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        load(',', c.language);
        ui.messages.clear();
        typeWorkedSection();
        makeColumn("-2000");
        tickJacket();
        typeJacket("10", "10", "10", "10");
        ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
        if (c.existingTitle) {
            ASSERT_EQ(ui.messages.size(), 2u) << c.language;
            EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
            EXPECT_EQ(ui.messages[0].title, c.existingTitle);
            EXPECT_EQ(ui.messages[0].text, c.existingText);
            EXPECT_EQ(ui.messages[1].text, c.jacketedText);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
        for (ResultId id : {ResultId::momentExisting, ResultId::axisExisting, ResultId::topStrainExisting,
                            ResultId::bottomStrainExisting, ResultId::momentStrengthened, ResultId::axisStrengthened,
                            ResultId::topStrainStrengthened, ResultId::bottomStrainStrengthened})
            EXPECT_TRUE(shown(id).empty()) << beamcolumn::resultName(id);
        for (ResultId id : {ResultId::axialExisting, ResultId::fcd, ResultId::shearExisting,
                            ResultId::axialStrengthened, ResultId::shearStrengthened})
            EXPECT_FALSE(shown(id).empty()) << beamcolumn::resultName(id);
        EXPECT_EQ(form.decimalBoxes[DecBox::Nsd].background, colours::red);
        EXPECT_FALSE(form.existingAxisFound);
        EXPECT_FALSE(form.jacketedAxisFound);
        EXPECT_TRUE(domainFileExists("SdF.txt"));
        EXPECT_TRUE(domainFileExists("SdP.txt"));
        EXPECT_TRUE(form.printEnabled || c.language == English);
    }
}

// Between the stress block's reach and NRd the moment is the domain's, and the
// status bar says why, after the strut's own notice.
TEST_F(BeamColumnDriver, MomentBeyondTheBlocksReachComesFromTheDomain)
{
    typeWorkedSection();
    makeColumn("3400");
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    EXPECT_EQ(shown(ResultId::momentExisting), "175,98");
    EXPECT_EQ(shown(ResultId::axisExisting), "500,00");
    EXPECT_EQ(form.existingFlexure, beamcolumn::FlexureOutcome::AxisOutsideSection);
    EXPECT_EQ(form.status.background, colours::orange);
    EXPECT_NE(form.status.caption.find("Verificare NTC 4 4.1.2.1.3.2 Sezione non rinforzata: l'asse neutro cade "
                                       "fuori dalla sezione"),
              std::string::npos)
        << form.status.caption;
}

// A jacketed column whose final search balances 4374.69 kN at a moment 12 %
// above its own domain's (side jackets at ffcd in the search, eta * ffcd in
// the domain): the moment shown is the domain's.
TEST_F(BeamColumnDriver, JacketedMomentBeyondItsDomainIsLimitedToIt)
{
    // clang-format off
    const std::pair<IntBox, const char*> boxes[] = {
        {IntBox::b, "258"},   {IntBox::H, "456"},  {IntBox::cover, "59"}, {IntBox::Afinf, "1067"},
        {IntBox::Afsup, "2374"}, {IntBox::stirrupDiameter, "10"}, {IntBox::stirrupSpacing, "146"}};
    // clang-format on
    for (const auto& [box, text] : boxes) wholeBoxes(box) = text;
    decimalBoxes(DecBox::fcm) = "36";
    decimalBoxes(DecBox::fym) = "326,6";
    form.fc120Option = true;
    form.fc100Option = form.fc135Option = false;
    makeColumn("4374,69");
    tickJacket();
    typeJacket("10", "89", "58", "77");
    form.coverRemovalBox = true; // cover removal
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    ASSERT_TRUE(form.domains.jacketed.has_value());
    EXPECT_EQ(form.jacketedFlexure, beamcolumn::FlexureOutcome::MomentLimitedToDomain);
    const auto onDomain = topCompressedMomentAt(*form.domains.jacketed, form.record->Nsd / 1000);
    ASSERT_TRUE(onDomain.has_value());
    EXPECT_EQ(form.record->MRd_post, onDomain->M_kNm);
    EXPECT_GE(safetyFactor(asWritten(*form.domains.jacketed, ','), {4374.69, form.record->MRd_post}).lambda, 0.99);
    EXPECT_NE(form.status.caption.find("Sezione rinforzata: il momento resistente è limitato a quello del dominio"),
              std::string::npos)
        << form.status.caption;
}

TEST_F(BeamColumnDriver, SymmetricJacketIsCopiedBeforeTheCheck)
{
    typeWorkedSection();
    makeColumn("1500");
    tickJacket();
    form.symmetricJacketBox = true;
    beamcolumn::clickSymmetricJacket(form);
    wholeBoxes(IntBox::b1) = "40";
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    for (IntBox box : kMirroredBoxes) EXPECT_EQ(wholeBoxes(box), "40");
    EXPECT_EQ(form.record->h2, 40);
}

TEST_F(BeamColumnDriver, JacketedColumnFillsBothColumnsAndBothDomains)
{
    typeWorkedSection();
    makeColumn("1500");
    tickJacket();
    typeJacket("50", "50", "50", "50");
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    EXPECT_TRUE(domainFileExists("SdF.txt"));
    EXPECT_TRUE(domainFileExists("SdP.txt"));
    EXPECT_EQ(form.Btot, 400);
    EXPECT_EQ(form.Htot, 600);
    EXPECT_EQ(form.Arinf, 500 * 100 + 400 * 100);
    EXPECT_EQ(shown(ResultId::hpcFcd), "39,67"); // 0.85 * 70 / 1.5
    EXPECT_EQ(shown(ResultId::hpcFtd), "5,67"); // 8.5 / 1.5
    for (int i = 0; i < beamcolumn::kResultCount; ++i)
        EXPECT_FALSE(form.results[i].text.empty()) << beamcolumn::resultName(beamcolumn::ResultId(i));
    EXPECT_TRUE(form.equivalentStirrupMarkVisible);
    EXPECT_GT(form.equivalentStirrupShear, 0.0);
    const Message info = beamcolumn::equivalentStirrupMessage(form, ',');
    EXPECT_EQ(info.text.rfind("Utilizzando il metodo delle staffe equivalneti", 0), 0u);
    EXPECT_EQ(info.text.substr(info.text.size() - 3), " kN");
}

TEST_F(BeamColumnDriver, AxialLoadAboveTheJacketedMaximumTurnsItsBoxRed)
{
    typeWorkedSection();
    makeColumn("3500");
    tickJacket();
    typeJacket("10", "10", "10", "10");
    ui.answers = {};
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    // The jacketed maximum is above the existing one here, so raise the load beyond it.
    const double nrdMax_kN = form.record->NRd_max / 1000.0;
    ASSERT_GT(nrdMax_kN, 3500.0);

    load(',', English);
    typeWorkedSection();
    makeColumn(std::to_string(static_cast<int>(nrdMax_kN) + 1));
    tickJacket();
    typeJacket("10", "10", "10", "10");
    beamcolumn::calculate(form, session);
    // The existing section's own gate fires first, then the jacketed one.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].title, "Exsisting Axial Load is Excessive!");
    EXPECT_EQ(ui.messages[1].text.rfind("Maximum Axial load of Reinforced section is ", 0), 0u);
    EXPECT_EQ(form.result(ResultId::axialStrengthened).background, colours::red);
    EXPECT_EQ(shown(ResultId::momentStrengthened), "0,00");
    EXPECT_FALSE(domainFileExists("SdP.txt"));
}

TEST_F(BeamColumnDriver, JacketedAnalysisCutShortIsNotShownAsAResult)
{
    typeWorkedSection();
    wholeBoxes(IntBox::b) = "2147483000"; // the overall width b + b1 + b2 overflows 32 bits
    tickJacket();
    typeJacket("400", "400", "50", "150");
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    EXPECT_EQ(form.status.background, colours::yellow);
    EXPECT_EQ(form.status.caption,
              "Attenzione! Calcolo non completato (Overflow): i risultati non calcolati sono lasciati vuoti.");
    for (ResultId id : {ResultId::momentStrengthened, ResultId::axisStrengthened, ResultId::topStrainStrengthened,
                        ResultId::shearStrengthened})
        EXPECT_TRUE(shown(id).empty()) << beamcolumn::resultName(id);
    EXPECT_FALSE(form.printEnabled);
}

// A stirrup spacing below 1 mm divides by zero in the existing section's shear:
// the window shows the error and offers no report of the calculation.
TEST_F(BeamColumnDriver, ExistingAnalysisCutShortOffersNoReport)
{
    load('.', Italian);
    typeWorkedSection();
    wholeBoxes(IntBox::stirrupSpacing) = "0.001";
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "Division by zero");
    EXPECT_FALSE(form.printEnabled);
}

TEST_F(BeamColumnDriver, CanvasClickReloadsWithoutCalculating)
{
    typeWorkedSection();
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    wholeBoxes(IntBox::b) = "400";
    beamcolumn::inputEdited(form); // as typing does
    beamcolumn::canvasClick(form, session);
    EXPECT_EQ(form.record->b, 400);
    EXPECT_FALSE(form.record->calculated);
    EXPECT_EQ(form.record->MRd, 0.0);
    EXPECT_TRUE(form.sketchVisible);
}

// With the results of the inputs as typed on show, the record already holds the
// section as typed: a click on the sketch keeps it, and the results with it.
TEST_F(BeamColumnDriver, CanvasClickKeepsCurrentResults)
{
    typeWorkedSection();
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    const std::string moment = shown(ResultId::momentExisting);
    beamcolumn::canvasClick(form, session);
    EXPECT_TRUE(form.record->calculated);
    EXPECT_EQ(shown(ResultId::momentExisting), moment);
    EXPECT_TRUE(form.printEnabled);
}

bool showsNeutralAxis(const std::vector<SketchItem>& sketch)
{
    return std::any_of(sketch.begin(), sketch.end(), [](const SketchItem& item) {
        const auto* text = std::get_if<SketchText>(&item);
        return text && (text->text == "X" || text->text == "X*");
    });
}

// Results are never shown beside inputs they were not computed from: after a
// calculation of the jacketed column every change of the inputs empties the
// result boxes, takes the neutral axes off the sketch and disables the domains
// and the report until the next "Calcola".
TEST_F(BeamColumnDriver, AnyInputChangeDiscardsTheResults)
{
    using Form = beamcolumn::BeamColumnForm;
    struct Case {
        const char* change;
        std::function<void(Form&, const Session&)> apply;
    };
    // clang-format off
    const Case cases[] = {
        {"a box typed into",
         [](Form& f, const Session&) {
             f.wholeBoxes[IntBox::b].text = "310";
             beamcolumn::inputEdited(f);
         }},
        {"jacket unticked",
         [](Form& f, const Session& s) {
             f.strengthenBox = false;
             beamcolumn::strengtheningChanged(f, s);
         }},
        {"member type", [](Form& f, const Session& s) { beamcolumn::selectBeam(f, s); }},
        {"confidence factor", [](Form& f, const Session&) { beamcolumn::selectConfidenceFactor(f, false, true, false); }},
        {"cover removal",
         [](Form& f, const Session&) {
             f.coverRemovalBox = true;
             beamcolumn::clickCoverRemoval(f);
         }},
        {"symmetric jacket",
         [](Form& f, const Session&) {
             f.symmetricJacketBox = true;
             beamcolumn::clickSymmetricJacket(f);
         }},
        {"thin jacket emptied on leaving a box",
         [](Form& f, const Session& s) {
             f.wholeBoxes[IntBox::b1].text = "5"; // as a project opened elsewhere holds it
             static_cast<RecordingUserInterface&>(s.dialogs()).answers = {false};
             beamcolumn::lostFocusWholeNumber(f, s);
         }},
        {"input check failed",
         [](Form& f, const Session& s) {
             f.wholeBoxes[IntBox::H].text.clear();
             beamcolumn::calculate(f, s);
         }},
        {"input not a number",
         [](Form& f, const Session& s) {
             f.decimalBoxes[DecBox::fcm].text = "2,5,";
             beamcolumn::calculate(f, s);
         }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        load(',', Italian);
        typeWorkedSection();
        makeColumn("1500");
        tickJacket();
        typeJacket("40", "40", "40", "40");
        ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
        beamcolumn::drawSketch(form, session);
        ASSERT_FALSE(shown(ResultId::momentStrengthened).empty());
        ASSERT_TRUE(form.printEnabled && form.viewButtonEnabled && showsNeutralAxis(form.sketch));

        c.apply(form, session);
        for (int i = 0; i < beamcolumn::kResultCount; ++i)
            EXPECT_TRUE(form.results[i].text.empty()) << beamcolumn::resultName(ResultId(i));
        EXPECT_FALSE(form.printEnabled);
        EXPECT_FALSE(form.viewButtonEnabled);
        EXPECT_FALSE(form.equivalentStirrupMarkVisible);
        EXPECT_FALSE(form.domains.existing.has_value());
        EXPECT_FALSE(showsNeutralAxis(form.sketch));
        EXPECT_FALSE(form.record.value_or(SectionRecord{}).calculated);
    }
}

// Without the jacket, "Calcola" leaves no result of an earlier jacketed
// calculation in the boxes of the strengthened section.
TEST_F(BeamColumnDriver, CalculateWithoutJacketEmptiesTheJacketedBoxes)
{
    typeWorkedSection();
    makeColumn("1500");
    tickJacket();
    typeJacket("40", "40", "40", "40");
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    ASSERT_FALSE(shown(ResultId::axialStrengthened).empty());
    form.strengthenBox = false; // unticked without its click handler: only "Calcola" runs
    ASSERT_EQ(beamcolumn::calculate(form, session), std::nullopt);
    for (int id = static_cast<int>(ResultId::axialStrengthened); id < beamcolumn::kResultCount; ++id)
        EXPECT_TRUE(form.results[id].text.empty()) << beamcolumn::resultName(ResultId(id));
    EXPECT_FALSE(shown(ResultId::momentExisting).empty());
}

} // namespace
} // namespace hpc::testing
