// The beam/column window's switches, numeric-box handlers and input check,
// exercised on the window state without any widget.

#include "BeamColumnFixture.h"

#include "beamcolumn/InfoPanel.h"
#include "form/NumericInput.h"
#include "model/MaterialPresets.h"

namespace hpc::testing {
namespace {

using beamcolumn::DecBox;
using beamcolumn::IntBox;
using beamcolumn::ResultId;

class BeamColumnForm : public BeamColumnFixture {};

// The window opens as a beam: the axial-load box and every jacket box are locked and painted in
// the panel colour, and nothing can be viewed or printed before a calculation.
TEST_F(BeamColumnForm, StartsAsABeamWithTheJacketOff)
{
    EXPECT_TRUE(form.beamOption);
    EXPECT_FALSE(form.columnOption);
    EXPECT_EQ(form.pictureTitle, "Trave");
    EXPECT_FALSE(form.decimalBoxes[DecBox::Nsd].enabled);
    EXPECT_EQ(form.decimalBoxes[DecBox::Nsd].background, colours::panel);
    for (IntBox box : kJacketBoxes) {
        EXPECT_TRUE(wholeBoxes(box).empty());
        EXPECT_FALSE(form.wholeBoxes[box].enabled) << boxRef(box).name();
        EXPECT_EQ(form.wholeBoxes[box].background, colours::panel);
    }
    EXPECT_FALSE(form.jacketPanelEnabled);
    EXPECT_FALSE(form.viewButtonEnabled);
    EXPECT_FALSE(form.printEnabled);
}

TEST_F(BeamColumnForm, JacketOnABeamOpensItsBoxesAndShowsThePresets)
{
    // The presets are checked under both decimal separators because the preset texts are written
    // with the user's separator, e.g. fFtk shows as "8,5" for a comma user and "8.5" for a point
    // user.
    for (char sep : {',', '.'}) {
        load(sep, Italian);
        tickJacket();
        for (IntBox box : {IntBox::b1, IntBox::b2, IntBox::h1, IntBox::slab})
            EXPECT_TRUE(form.wholeBoxes[box].enabled && form.wholeBoxes[box].background == colours::white)
                << boxRef(box).name();
        // On a beam the top jacket h2 stays locked even with the jacket ticked; the slab box takes
        // its place.
        EXPECT_FALSE(form.wholeBoxes[IntBox::h2].enabled);
        const std::string s(1, sep);
        const std::pair<DecBox, std::string> presets[] = {{DecBox::fck, "70"},
                                                          {DecBox::Ec, "38000"},
                                                          {DecBox::density, "2500"},
                                                          {DecBox::fFtk, "8" + s + "5"},
                                                          {DecBox::lambda, "0" + s + "75"},
                                                          {DecBox::eta, "0" + s + "90"}};
        for (const auto& [box, text] : presets)
            EXPECT_EQ(decimalBoxes(box), text) << boxRef(box).name() << " with " << sep;
    }
}

TEST_F(BeamColumnForm, MemberChangeWithTheJacketSwapsTopJacketAndSlabDepth)
{
    tickJacket();
    wholeBoxes(IntBox::slab) = "200";
    // A strengthened result is seeded by hand so that the member change can be seen to discard it.
    form.result(ResultId::momentStrengthened).text = "12,00";
    // Switching to a column swaps the roles of h2 and slab: both are emptied, h2 is unlocked, slab
    // is locked, and the axial-load box opens.
    beamcolumn::selectColumn(form, session);
    EXPECT_EQ(form.pictureTitle, "Pilastro");
    EXPECT_TRUE(wholeBoxes(IntBox::h2).empty() && wholeBoxes(IntBox::slab).empty());
    EXPECT_TRUE(form.wholeBoxes[IntBox::h2].enabled);
    EXPECT_FALSE(form.wholeBoxes[IntBox::slab].enabled);
    EXPECT_TRUE(form.decimalBoxes[DecBox::Nsd].enabled);
    EXPECT_TRUE(shown(ResultId::momentStrengthened).empty());
    EXPECT_FALSE(form.sketchVisible);

    // Going back to a beam restores the beam's locks, with the axial-load box locked again.
    beamcolumn::selectBeam(form, session);
    EXPECT_FALSE(form.wholeBoxes[IntBox::h2].enabled);
    EXPECT_TRUE(form.wholeBoxes[IntBox::slab].enabled);
    EXPECT_FALSE(form.decimalBoxes[DecBox::Nsd].enabled);
}

TEST_F(BeamColumnForm, TitleAndPictureFollowTheLanguage)
{
    // Each language has its own beam title and picture, while the column picture is the same for
    // all three languages.
    const struct {
        std::int16_t language;
        const char* beam;
        beamcolumn::Illustration picture;
        const char* column;
    } cases[] = {{Italian, "Trave", beamcolumn::Illustration::italianBeamPicture, "Pilastro"},
                 {Spanish, "Viga", beamcolumn::Illustration::spanishBeamPicture, "Pilar"},
                 {English, "Beam", beamcolumn::Illustration::englishBeamPicture, "Column"}};
    for (const auto& c : cases) {
        load(',', c.language);
        EXPECT_EQ(form.pictureTitle, c.beam);
        EXPECT_EQ(form.illustration, c.picture);
        beamcolumn::selectColumn(form, session);
        EXPECT_EQ(form.pictureTitle, c.column);
        EXPECT_EQ(form.illustration, beamcolumn::Illustration::columnPicture);
    }
}

TEST_F(BeamColumnForm, SymmetricJacketMirrorsTheFirstThickness)
{
    // A column is needed here, since only a column unlocks h2, the fourth jacket thickness.
    makeColumn("100");
    tickJacket();
    typeJacket("40", "30", "30", "30");
    form.symmetricJacketBox = true;
    // Ticking symmetry does not copy anything at once: the mirrored boxes are emptied and locked,
    // and the copy waits for the next focus loss.
    beamcolumn::clickSymmetricJacket(form);
    for (IntBox box : kMirroredBoxes) {
        EXPECT_TRUE(wholeBoxes(box).empty());
        EXPECT_FALSE(form.wholeBoxes[box].enabled);
    }
    // On leaving a box, the first thickness b1 = "40" is written into each mirrored box.
    beamcolumn::lostFocusWholeNumber(form, session);
    for (IntBox box : kMirroredBoxes) EXPECT_EQ(wholeBoxes(box), "40");

    // Unticking symmetry unlocks the mirrored boxes again but leaves the copied values in them.
    form.symmetricJacketBox = false;
    beamcolumn::clickSymmetricJacket(form);
    for (IntBox box : kMirroredBoxes) EXPECT_TRUE(form.wholeBoxes[box].enabled);
}

TEST_F(BeamColumnForm, UntickingSymmetryOnABeamKeepsTheTopJacketLocked)
{
    tickJacket();
    form.symmetricJacketBox = true;
    // On a beam, unticking symmetry unlocks only the boxes a beam uses; h2 stays locked because
    // the member is still a beam.
    beamcolumn::clickSymmetricJacket(form);
    form.symmetricJacketBox = false;
    beamcolumn::clickSymmetricJacket(form);
    EXPECT_TRUE(form.wholeBoxes[IntBox::b2].enabled && form.wholeBoxes[IntBox::h1].enabled);
    EXPECT_FALSE(form.wholeBoxes[IntBox::h2].enabled);
}

TEST_F(BeamColumnForm, ThinJacketIsQuestionedUntilTheUserAcceptsIt)
{
    makeColumn("100");
    tickJacket();
    typeJacket("5", "20", "8", "30");
    // Answers are used in the order the boxes are questioned. Only b1 = 5 and h1 = 8 are under 10
    // mm, so "No" empties b1 and moves focus to it, and "Yes" keeps h1 and marks the thin layer as
    // accepted for this window.
    ui.answers = {false, true}; // No for b1, Yes for h1
    beamcolumn::lostFocusWholeNumber(form, session);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Question);
    EXPECT_EQ(ui.messages[0].text, "Attenzione è consigliato uno spessore minimo di Strativ HPC non inferiore a 10 mm. "
                                   "Continuare con questo spessore?");
    EXPECT_TRUE(wholeBoxes(IntBox::b1).empty());
    EXPECT_EQ(wholeBoxes(IntBox::b2), "20");
    EXPECT_EQ(wholeBoxes(IntBox::h1), "8");
    EXPECT_EQ(form.focus, boxRef(IntBox::b1));
    EXPECT_TRUE(form.thinLayerAccepted);

    // Once accepted, no question again on this window.
    wholeBoxes(IntBox::h2) = "3";
    beamcolumn::lostFocusWholeNumber(form, session);
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(BeamColumnForm, ThinJacketQuestionNeedsAChosenLanguageAndTheJacket)
{
    // With no chosen language, no question is asked, even about 5 mm jackets.
    load(',', NotChosen);
    makeColumn("100");
    tickJacket();
    typeJacket("5", "5", "5", "5");
    beamcolumn::lostFocusWholeNumber(form, session);
    EXPECT_TRUE(ui.messages.empty());

    // Reloading leaves the jacket unticked, so thin values typed into its boxes are never checked.
    load(',', English);
    typeJacket("5", "5", "5", "5"); // jacket off: boxes are not looked at
    beamcolumn::lostFocusWholeNumber(form, session);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BeamColumnForm, EditingADecimalBoxClearsTheRedAxialLoadWarning)
{
    // The load 99999 and the red backgrounds stand for the state left by an excessive-axial-load
    // warning.
    makeColumn("99999");
    form.decimalBoxes[DecBox::Nsd].background = colours::red;
    form.result(ResultId::axialExisting).background = colours::red;
    form.result(ResultId::axialStrengthened).background = colours::red;
    // Any decimal edit clears the warning: Nsd becomes white again and both axial result boxes go
    // back to the panel colour.
    beamcolumn::decimalChanged(form);
    EXPECT_EQ(form.decimalBoxes[DecBox::Nsd].background, colours::white);
    EXPECT_EQ(form.result(ResultId::axialExisting).background, colours::panel);
    EXPECT_EQ(form.result(ResultId::axialStrengthened).background, colours::panel);

    // On a beam the Nsd box is locked, so clearing the warning gives it the panel colour rather
    // than white.
    beamcolumn::selectBeam(form, session); // a locked box keeps looking locked
    beamcolumn::decimalChanged(form);
    EXPECT_EQ(form.decimalBoxes[DecBox::Nsd].background, colours::panel);
}

// ---- Strength information panel ------------------------------------------------

// Opening the panel changes nothing until a class or grade is chosen; closing
// it (the "?" again, or the close button) takes the proposals over, which
// discards the results and selects FC = 1.0.
TEST_F(BeamColumnForm, InfoPanelTakesTheChosenStrengthsOver)
{
    typeWorkedSection();
    // FC 1.35 is selected first, so that taking the proposals over can be seen to switch to FC
    // 1.0.
    beamcolumn::selectConfidenceFactor(form, false, false, true);
    // Opening and closing the panel without choosing a class or grade leaves both fcm and the FC
    // selection as they were.
    beamcolumn::clickInfoLabel(form);
    EXPECT_TRUE(form.info.open);
    beamcolumn::clickInfoLabel(form);
    EXPECT_FALSE(form.info.open);
    EXPECT_EQ(decimalBoxes(DecBox::fcm), beamcolumn::fixtures::kWorkedFcm);
    EXPECT_TRUE(form.fc135Option) << "nothing chosen: FC as selected";

    beamcolumn::clickInfoLabel(form);
    // Class index 4 is C25/30, which proposes fcm "33,00"; grade 0's fym is taken from the same
    // preset text the panel uses, in the session language with a comma.
    beamcolumn::clickConcreteClass(form, 4, session); // C25/30
    beamcolumn::clickSteelGrade(form, 0, session);
    EXPECT_EQ(form.info.proposedFcm, "33,00");
    EXPECT_EQ(form.info.proposedFym, steelPresetText(session.language, 0, ','));
    EXPECT_TRUE(form.info.fcmUnitVisible && form.info.fymUnitVisible);
    EXPECT_EQ(decimalBoxes(DecBox::fcm), beamcolumn::fixtures::kWorkedFcm) << "not taken over while open";
    // A result is seeded by hand so that the take-over can be seen to discard it, as any input
    // change does.
    form.result(ResultId::fcd).text = "11,33"; // as after a calculation
    beamcolumn::closeInfoPanel(form);
    EXPECT_FALSE(form.info.open);
    EXPECT_EQ(decimalBoxes(DecBox::fcm), "33,00");
    EXPECT_EQ(decimalBoxes(DecBox::fym), form.info.proposedFym);
    EXPECT_TRUE(form.fc100Option && !form.fc135Option);
    EXPECT_TRUE(shown(ResultId::fcd).empty()) << "the inputs changed: results discarded";
}

// ---- Input check -------------------------------------------------------------

struct CheckCase {
    // Label printed by PrintTo so that each parameterised case is named by its description.
    const char* what;
    bool column;
    bool jacket;
    // Texts are written in kJacketBoxes order. The entries are only read when jacket is true, so
    // the `{}` of the jacketless case is never read.
    const char* jacketBoxes[5]; // b1, b2, h1, h2, slab depth
    // The box the check should stop at, or nullopt when the inputs pass.
    std::optional<BoxRef> expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class BeamColumnCheck : public BeamColumnFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(BeamColumnCheck, FindsTheFirstMissingInput)
{
    const CheckCase& c = GetParam();
    typeWorkedSection();
    // Without makeColumn the member stays a beam, whose axial-load box is locked and not required.
    if (c.column) makeColumn("1500");
    if (c.jacket) {
        tickJacket();
        for (int i = 0; i < 5; ++i) wholeBoxes(BeamColumnFixture::kJacketBoxes[i]) = c.jacketBoxes[i];
    }
    // boxOf turns the fault returned by checkInputs into its box, so a passing check compares as
    // nullopt.
    EXPECT_EQ(boxOf(beamcolumn::checkInputs(form, session)), c.expected) << c.what;
}

// On a beam, 0 mm side jackets pass but an empty one does not. On a column, a zero b2 or h1 counts
// as missing. A beam needs the slab depth and not h2, while a column needs h2 and not the slab
// depth.
INSTANTIATE_TEST_SUITE_P(
    BeamColumnForm, BeamColumnCheck,
    ::testing::Values(
        CheckCase{"beam without jacket", false, false, {}, std::nullopt},
        CheckCase{"beam with 0 mm side jackets", false, true, {"0", "0", "50", "", "150"}, std::nullopt},
        CheckCase{"beam with an empty side jacket", false, true, {"0", "", "50", "", "150"}, boxRef(IntBox::b2)},
        CheckCase{"beam without slab depth", false, true, {"40", "40", "50", "", ""}, boxRef(IntBox::slab)},
        CheckCase{"column with all jackets", true, true, {"50", "50", "50", "50", ""}, std::nullopt},
        CheckCase{"column with b2 = 0", true, true, {"50", "0", "50", "50", ""}, boxRef(IntBox::b2)},
        CheckCase{"column with h1 = 0", true, true, {"50", "50", "0", "50", ""}, boxRef(IntBox::h1)},
        CheckCase{"column with an empty top jacket", true, true, {"50", "50", "50", "", ""}, boxRef(IntBox::h2)}));

TEST_F(BeamColumnForm, CheckStopsAtTheFirstEmptyOrZeroExistingInput)
{
    // On an empty form the first required box is b, and the check also moves the focus there.
    EXPECT_EQ(boxOf(beamcolumn::checkInputs(form, session)), boxRef(IntBox::b));
    EXPECT_EQ(form.focus, boxRef(IntBox::b));
    typeWorkedSection();
    // A whole-number zero counts as missing, the same as an empty box.
    wholeBoxes(IntBox::stirrupSpacing) = "0";
    EXPECT_EQ(boxOf(beamcolumn::checkInputs(form, session)), boxRef(IntBox::stirrupSpacing));
    wholeBoxes(IntBox::stirrupSpacing) = "200";
    // A decimal zero written as "0,0" is missing too.
    decimalBoxes(DecBox::fym) = "0,0";
    EXPECT_EQ(boxOf(beamcolumn::checkInputs(form, session)), boxRef(DecBox::fym));
    decimalBoxes(DecBox::fym) = "430";
    makeColumn("");
    EXPECT_EQ(boxOf(beamcolumn::checkInputs(form, session)), boxRef(DecBox::Nsd));
    // A missing input is reported only through the returned fault; no message box appears.
    EXPECT_TRUE(ui.messages.empty());
}

// A box whose text is not a number in the user's format stops the check with
// its own caption; nothing is shown in a message box.
struct NotANumberCase {
    const char* what;
    char separator;
    BoxRef box;
    const char* text;
};

void PrintTo(const NotANumberCase& c, std::ostream* os) { *os << c.what; }

class BeamColumnNotANumber : public BeamColumnFixture, public ::testing::WithParamInterface<NotANumberCase> {};

TEST_P(BeamColumnNotANumber, StopsTheCalculationOnTheBox)
{
    const NotANumberCase& c = GetParam();
    // English fixes the caption text, while the separator varies from case to case.
    load(c.separator, English);
    typeWorkedSection();
    makeColumn("1500");
    // form.box reaches either a whole-number or a decimal box through its BoxRef.
    form.box(c.box).text = c.text;
    EXPECT_EQ(beamcolumn::calculate(form, session), c.box);
    EXPECT_EQ(form.focus, c.box);
    EXPECT_EQ(form.status.caption, "Attention! The selected field does not hold a valid number.");
    EXPECT_EQ(form.status.background, colours::yellow);
    EXPECT_TRUE(ui.messages.empty());
    // The check stops before any loader runs, so no record exists and every result box stays
    // empty.
    EXPECT_FALSE(form.record) << "nothing was loaded";
    for (const ResultBox& box : form.results) EXPECT_EQ(box.text, "");
}

INSTANTIATE_TEST_SUITE_P(
    BeamColumnForm, BeamColumnNotANumber,
    ::testing::Values(NotANumberCase{"fcm with two separators, comma user", ',', boxRef(DecBox::fcm), "2,5,5,1"},
                      NotANumberCase{"fcm with two separators, point user", '.', boxRef(DecBox::fcm), "2,5,5,1"},
                      NotANumberCase{"axial load with a trailing separator pair", ',', boxRef(DecBox::Nsd), "1500,,"},
                      NotANumberCase{"width pasted with its unit", ',', boxRef(IntBox::b), "500 mm"},
                      NotANumberCase{"stirrup spacing beyond the whole-number range", ',',
                                     boxRef(IntBox::stirrupSpacing), "9999999999"}));

TEST_F(BeamColumnForm, CheckRejectsSectionsTheAnalysisCannotDescribe)
{
    struct Case {
        const char* what;
        const char* cover;
        const char* slab; // beam with jacket; null: no jacket
        std::optional<BoxRef> expected;
        const char* caption;
    };
    // clang-format off
    const Case cases[] = {
        {"cover of half the depth", "250", nullptr, boxRef(IntBox::cover),
         "Attention! The cover must be smaller than half the section height."},
        {"cover past the mid-depth", "305", nullptr, boxRef(IntBox::cover),
         "Attention! The cover must be smaller than half the section height."},
        {"cover just under half the depth", "249", nullptr, std::nullopt, ""},
        {"slab as deep as the beam", "30", "500", boxRef(IntBox::slab),
         "Attention! The floor thickness must be smaller than the beam height."},
        {"slab deeper than the beam", "30", "600", boxRef(IntBox::slab),
         "Attention! The floor thickness must be smaller than the beam height."},
        {"slab shallower than the beam", "30", "499", std::nullopt, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case reloads the window, so the jacket and focus of the previous case carry over to
        // no later case.
        load(',', English);
        typeWorkedSection();
        // The worked section is 500 mm deep, so the cover must be strictly below 250: 250 and 305
        // are rejected and 249 passes.
        wholeBoxes(IntBox::cover) = c.cover;
        if (c.slab) {
            tickJacket();
            // The slab must be strictly shallower than the 500 mm beam: 500 and 600 are rejected
            // and 499 passes.
            typeJacket("40", "40", "50", c.slab);
        }
        const std::optional<InputFault> fault = beamcolumn::checkInputs(form, session);
        EXPECT_EQ(boxOf(fault), c.expected) << c.what;
        // The caption and focus are only defined when the check stops.
        if (fault) {
            EXPECT_EQ(fault->caption, c.caption) << c.what;
            EXPECT_EQ(form.focus, c.expected) << c.what;
        }
    }
}

TEST_F(BeamColumnForm, ColumnTopJacketIsNotComparedWithTheSlabRule)
{
    typeWorkedSection();
    makeColumn("1500");
    tickJacket();
    // On a column, h2 = 600 exceeds H = 500 and still passes, because the slab rule only applies
    // to beams.
    typeJacket("40", "40", "40", "600"); // h2 deeper than the section is a thick jacket, not a slab
    EXPECT_EQ(boxOf(beamcolumn::checkInputs(form, session)), std::nullopt);
}

// ---- Loaders -----------------------------------------------------------------

TEST_F(BeamColumnForm, LoadersDeriveTheDesignValues)
{
    typeWorkedSection();
    // fcm = 25 with FC 1.2 gives fcd = 25 / 1.2 ≈ 20.83, and the worked fym 430 gives fyd = 430 /
    // 1.2 ≈ 358.33.
    decimalBoxes(DecBox::fcm) = "25";
    form.fc100Option = false;
    form.fc120Option = true; // FC 1.2
    beamcolumn::loadExistingInputs(form, session);
    const SectionRecord& p = *form.record;
    EXPECT_EQ(p.b, 300);
    EXPECT_EQ(p.H, 500);
    EXPECT_DOUBLE_EQ(p.FC, 1.2);
    EXPECT_DOUBLE_EQ(p.fcd, 25 / 1.2);
    EXPECT_DOUBLE_EQ(p.fyd, 430 / 1.2);
    // The record holds loads in N (850 kN becomes 850000 below), and a beam's Nsd is fixed at 1000
    // whatever the box holds.
    EXPECT_EQ(p.Nsd, 1000.0); // a beam, whatever the axial-load box holds
    // Both pi and the steel modulus are fixed constants and are compared exactly.
    EXPECT_EQ(p.pi, 3.14159265358979);
    EXPECT_EQ(p.Esteel, 210000.0);
    EXPECT_EQ(form.gammaSteelShear, 1.15);

    makeColumn("850");
    // "299,9" is loaded as 299: the whole-number box drops the fraction instead of rounding to
    // 300.
    wholeBoxes(IntBox::b) = "299,9";
    // A fresh record shows that the loader overwrites the fields it reads, rather than keeping
    // what an earlier load left.
    form.record.emplace();
    beamcolumn::loadExistingInputs(form, session);
    EXPECT_EQ(form.record->Nsd, 850000.0);
    EXPECT_EQ(form.record->b, 299);
}

TEST_F(BeamColumnForm, JacketLoaderFixesTheStressBlockFactors)
{
    makeColumn("100");
    tickJacket();
    typeJacket("40", "30", "20", "10");
    // The typed lambda 0,5 is ignored: the loader always stores 0.75, and eta, fck, fftk, fftuk,
    // the modulus and fctk get fixed values too.
    decimalBoxes(DecBox::lambda) = "0,5";
    form.record.emplace();
    beamcolumn::loadStrengtheningInputs(form, session);
    const SectionRecord& p = *form.record;
    EXPECT_EQ(p.b1, 40);
    EXPECT_EQ(p.h2, 10);
    EXPECT_EQ(p.q, 0);
    EXPECT_EQ(p.fck_hpc, 70);
    EXPECT_EQ(p.fftk, 8.5);
    EXPECT_EQ(p.fftuk, 8.5);
    EXPECT_EQ(p.hpcModulus, 38000.0);
    EXPECT_EQ(p.lambda, 0.75);
    EXPECT_EQ(p.eta, 0.9);
    EXPECT_EQ(p.fctk, 3.0);
}

TEST_F(BeamColumnForm, LoaderStopsAtAConversionErrorKeepingWhatItRead)
{
    tickJacket();
    // With b1 empty, the jacket loader reports "Type mismatch" at once.
    typeJacket("", "30", "20", "150");
    form.record.emplace();
    beamcolumn::loadStrengtheningInputs(form, session);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Type mismatch");
    // The loader stops at the failing box, so b1 keeps 0 and b2, which comes after it, is never
    // read.
    EXPECT_EQ(form.record->b1, 0);
    EXPECT_EQ(form.record->b2, 0); // after the error: untouched
}

TEST(NumericInput, TypedNumberFollowsTheUserSeparator)
{
    RecordingUserInterface ui;
    // With a point separator, "2,5" is rewritten in place to "2.5" before it is read; a comma
    // user's text is left untouched.
    Session pointSystem{'.', Italian, {}, &ui};
    std::string text = "2,5";
    EXPECT_EQ(readTypedNumber(text, pointSystem), 2.5);
    EXPECT_EQ(text, "2.5");

    Session commaSystem{',', Italian, {}, &ui};
    text = "2,5";
    EXPECT_EQ(readTypedNumber(text, commaSystem), 2.5);
    EXPECT_EQ(text, "2,5");

    // An empty text reads as 0 without any message.
    text = "";
    EXPECT_EQ(readTypedNumber(text, commaSystem), 0.0);
    EXPECT_TRUE(ui.messages.empty());

    // A doubled separator reads as 0 and shows the "Type mismatch" message once.
    text = "2,,5";
    EXPECT_EQ(readTypedNumber(text, commaSystem), 0.0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Type mismatch");
    EXPECT_EQ(separatoreDecimale(','), ",");
}

TEST(NumericInput, KeyFiltersLetOnlyNumbersThrough)
{
    // Digits and key 8 (backspace) pass into a whole-number box; signs, both separators, letters
    // and space are refused.
    for (int key : {int('0'), int('5'), int('9'), 8}) EXPECT_TRUE(acceptWholeNumberKey(key)) << key;
    for (int key : {'-', '.', ',', 'a', ' '}) EXPECT_FALSE(acceptWholeNumberKey(key)) << key;

    // filterDecimalKey returns the key to insert, or nullopt to refuse it. A separator is refused
    // on an empty box, and after a digit either separator comes out as ','; signs and exponents
    // are refused.
    const struct {
        int key;
        const char* text;
        std::optional<int> result;
    } cases[] = {{'7', "", '7'},  {8, "", 8},        {'.', "", std::nullopt},  {',', "", std::nullopt}, {'.', "2", ','},
                 {',', "2", ','}, {',', "2,5", ','}, {'-', "2", std::nullopt}, {'e', "2", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(filterDecimalKey(c.key, c.text), c.result) << char(c.key) << " after \"" << c.text << '"';
}

// A pasted text goes into a whole-number box whole or not at all: never as
// another number made of its digits.
TEST(NumericInput, WholeNumberPasteIsAWholeNumberOrNothing)
{
    // Surrounding spaces and line ends are trimmed. Decimals, signs, inner spaces, units and blank
    // texts are all refused, never cut down to their digits.
    const struct {
        const char* pasted;
        std::optional<std::string> taken;
    } cases[] = {{"226", "226"},          {" 226\r\n", "226"},        {"226.19", std::nullopt},
                 {"308,0", std::nullopt}, {"12a.b,5-", std::nullopt}, {"500 mm", std::nullopt},
                 {"-12", std::nullopt},   {"+12", std::nullopt},      {"1 000", std::nullopt},
                 {"", std::nullopt},      {"  ", std::nullopt},       {"\xd9\xa3", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(wholeNumberPaste(c.pasted), c.taken) << '"' << c.pasted << '"';
}

// A decimal box the same: every character through the key filter, or none.
TEST(NumericInput, DecimalPasteIsANumberOrNothing)
{
    // Each accepted paste comes out with a comma. A leading separator is only accepted when the
    // box already holds digits: ".5" into "2" gives ",5", but into an empty box it is refused.
    const struct {
        const char* pasted;
        const char* boxHolds;
        std::optional<std::string> taken;
    } cases[] = {{"25.5", "", "25,5"},        {" 25,5\n", "", "25,5"},  {"2e5", "", std::nullopt},
                 {"-200", "", std::nullopt},  {".5", "", std::nullopt}, {".5", "2", ",5"},
                 {"1 000", "", std::nullopt}, {"", "", std::nullopt},   {"430 MPa", "", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(decimalPaste(c.pasted, c.boxHolds), c.taken) << '"' << c.pasted << "\" into \"" << c.boxHolds << '"';
}

// The hint of a refused character stays while the user goes on typing; the
// next calculation replaces it.
TEST_F(BeamColumnForm, WholeNumberHintStaysUntilTheNextCalculation)
{
    // Each language has its own hint text, checked under the comma separator.
    for (auto [language, hint] :
         {std::pair{Italian, "Attenzione! Questo campo accetta solo numeri interi (senza virgola, "
                             "punto o lettere)."},
          std::pair{Spanish, "¡Atención! Este campo solo acepta números enteros (sin coma, punto "
                             "ni letras)."},
          std::pair{English, "Attention! This box accepts whole numbers only (no comma, point or "
                             "letters)."}}) {
        load(',', language);
        // A refused key puts the hint on the status bar in yellow.
        refuseWholeNumberInput(form, session);
        // A later edit leaves the hint in place even though editing discards results.
        beamcolumn::inputEdited(form);
        EXPECT_EQ(form.status.caption, hint);
        EXPECT_EQ(form.status.background, colours::yellow);
        // The form is empty after the reload, so the calculation replaces the hint with the
        // missing-inputs caption.
        beamcolumn::calculate(form, session);
        EXPECT_EQ(form.status.caption, kMissingInputsCaption);
    }
}

} // namespace
} // namespace hpc::testing
