#pragma once
// Pieces both calculation reports share: the knowledge level, the number
// patterns, and the texts and tables that read the same in the beam/column and
// the floor report.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/SectionRecord.h"
#include "reports/ReportDocument.h"

namespace hpc::reports {

// Number patterns of the report cells (always with the user's separator).
inline constexpr const char* kWholePattern = "0";
inline constexpr const char* kTwoDecimalsPattern = "0.#0";
inline constexpr const char* kUpToTwoDecimalsPattern = "0.##"; // a whole number keeps its separator
inline constexpr const char* kUpToFourDecimalsPattern = "0.####";
inline constexpr const char* kFourDecimalsPattern = "0.###0";

inline constexpr const char* kGreekLambda = "\u03bb";
inline constexpr const char* kGreekEta = "\u03b7";
inline constexpr const char* kGreekEpsilon = "\u03b5";

// The reports exist in Italian and Spanish; every language but Italian gets
// the Spanish text.
struct ReportLanguage {
    bool italian = true;
    const char* pick(const char* it, const char* es) const { return italian ? it : es; }
};

// Knowledge level for the confidence factor: 3 for exactly 1.0, 2 for 1.2,
// 1 for 1.35, 0 for any other factor.
std::int16_t knowledgeLevel(double fc);

std::string wholeNumber(std::int32_t value);

// The measured strengths fcm and fym with their labels.
ReportTable materialTable(const ReportBuilder& builder, const SectionRecord& p, ReportLanguage language,
                          char separator);

// The existing section's description, the same in both reports: `lead` (the
// sentence naming the member) as a justified plain paragraph, the module's
// geometry table in 11 pt, then the measured strengths fcm and fym under their
// lead sentence. `geometry` is called once the 11 pt style is set, because a
// table keeps the style of the builder it is made from.
void writeSectionDescription(ReportBuilder& builder, const std::string& lead,
                             const std::function<ReportTable(const ReportBuilder&)>& geometry, const SectionRecord& p,
                             ReportLanguage language, char separator);

// "Nel calcolo si utilizza ... pari a 3." (the knowledge-level sentence, up to
// its full stop).
std::string confidenceSentence(const SectionRecord& p, ReportLanguage language, char separator);

// "Si assumono pertanto nei calcoli le seguenti caratteristiche meccaniche:".
const char* designValuesLead(ReportLanguage language);

const char* materialsLead(ReportLanguage language);

// The reminder of how ductile and brittle capacities use the confidence factor.
std::string designStrengthFootnote(ReportLanguage language);

// The list of codes, one per line, without a line feed after the last. The
// instructions for fibre-reinforced concrete close it when the section has HPC.
std::string referenceList(ReportLanguage language, bool withHpc);

const char* referencesHeading(ReportLanguage language);
// "... della sezione prima del rinforzo ..."; a section that is not
// strengthened has no "before".
const char* resultsBeforeLead(ReportLanguage language, bool strengthened = true);
const char* resultsAfterLead(ReportLanguage language);
// Heading of the annex page; it names the interaction domain only when the
// page shows one.
const char* annexHeading(ReportLanguage language, bool withDomain);

// Strengths of the HPC: characteristic compressive and tensile, design
// compressive and tensile (MPa).
struct HpcStrengths {
    double fck_MPa, ftk_MPa, fcd_MPa, ftd_MPa;
};
ReportTable hpcMaterialTable(const ReportBuilder& builder, const HpcStrengths& s, ReportLanguage language,
                             char separator);

// The four design strengths of the existing materials: fcd for bending and
// for shear (fcd / 1.5), fyd for bending and for shear (fyd / 1.15).
ReportTable designStrengthTable(const ReportBuilder& builder, const SectionRecord& p, const char* const (&labels)[4],
                                char separator);

// The report's title: bold, `size_pt`, 6 pt after, then a paragraph mark.
void writeTitle(ReportBuilder& b, const char* title, double size_pt);

// The references heading and the list of codes.
void writeReferences(ReportBuilder& b, ReportLanguage language, bool withHpc);

// A new page under a heading; the running text after it is 11 pt, justified.
void startPage(ReportBuilder& b, const std::string& heading);

// Factors of a rectangular stress block: depth λ·x, stress η·fd.
struct StressBlock {
    double lambda, eta;
};

// The HPC of a strengthened section for the calculation page: its name in the
// texts and the stress block its analysis uses.
struct HpcBlock {
    const char* name; // "Strativ HPC®", "Strativ HPC® Floor"
    StressBlock block;
};

// The calculation page's opening: a new page under its heading, the sentence
// on the stress-block simplification (`spanishLead` is each report's own
// Spanish sentence for a strengthened section), then the table of the factors
// λ and η the analyses use: one row for the existing concrete and, with `hpc`,
// one for the HPC.
void writeCalculationOpening(ReportBuilder& b, ReportLanguage language, const char* spanishLead,
                             const std::optional<HpcBlock>& hpc, char separator);

// One bar-strain row of a resistance table: its label and the strain,
// compression positive and tension negative as the windows show it.
struct StrainRow {
    std::string label;
    double strain;
};

// The two bar-strain rows, each labelled by its sign ("acciaio compresso",
// "acciaio teso"), the compressed bars first. When both bars are compressed or
// both stretched each label also names its bars (top, bottom).
std::array<StrainRow, 2> strainRows(double top, double bottom, ReportLanguage language);

// Fills one row of a table from its texts, left to right.
void fillRow(ReportTable& table, int row, std::initializer_list<std::string> texts);

} // namespace hpc::reports
