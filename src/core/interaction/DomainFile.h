#pragma once
// M-N interaction domains and their text files ("SdF.txt" for the existing
// section, "SdP.txt" for the jacketed one): 205 rows of (N kN, M kNm), each line
// two right-aligned 12-character fields formatted "##0.00".

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hpc {

inline constexpr const char* kExistingDomainFile = "SdF.txt";
inline constexpr const char* kJacketedDomainFile = "SdP.txt";
inline constexpr int kDomainRows = 205;
inline constexpr int kDomainSweepPoints = 101;

struct DomainPoint {
    double N_kN = 0;
    double M_kNm = 0;
};

using DomainTable = std::array<DomainPoint, kDomainRows>;

// The domains one calculation computed, kept for the report of that
// calculation whatever happens to the files afterwards. Their files show them
// rounded to hundredths: asWritten, domainFieldText and fieldHundredths give
// them as the files show them.
struct CalculatedDomains {
    std::optional<DomainTable> existing; // "SdF.txt"
    std::optional<DomainTable> jacketed; // "SdP.txt"
    // Maximum axial load of each section (kN): NRd before the jacket, NRd_max
    // after. A design point's safety factor never lets N grow beyond it.
    std::optional<double> existingMaxAxial_kN;
    std::optional<double> jacketedMaxAxial_kN;
};

using DomainSweep = std::array<DomainPoint, kDomainSweepPoints>;

// Closes the curve: rows 1 and 205 the uniform-tension point, rows 2..102 the
// sweep of the section with its top face compressed, in order, row 103 the
// uniform-compression point, rows 104..204 the sweep of the section turned
// upside down (bottom face compressed) in reverse order with the moment
// negated (row 204 - k holds point k). The end points carry the moment of
// their uniform-strain resultants about mid-depth.
DomainTable assembleDomain(DomainPoint tensionEnd, DomainPoint compressionEnd, const DomainSweep& topCompressed,
                           const DomainSweep& bottomCompressedUpsideDown);

// A section symmetric top to bottom: both halves from the one sweep, the ends
// on the N axis.
DomainTable assembleDomain(double tension_kN, double compression_kN, const DomainSweep& sweep);

// The moment (kNm) the top-compressed half of a domain (rows 1 to 103) gives at
// N_kN: linear between the two rows whose N bracket it, the pair nearest the
// compression end; nothing when no pair brackets it. `position` is where the
// value lies between the pair (0 at the lower row, 1 at the upper), with the
// 0-based index of the lower row.
struct DomainInterpolation {
    double M_kNm = 0;
    std::size_t lowerRow = 0;
    double position = 0;
};
std::optional<DomainInterpolation> topCompressedMomentAt(const DomainTable& table, double N_kN);

// One line of a domain file, without its CR LF.
std::string domainLine(const DomainPoint& point, char decimalSeparator);

// The whole file: the 205 lines, each ended by CR LF.
std::string domainFileText(const DomainTable& table, char decimalSeparator);

// Writes a domain file: its domainFileText. Throws runtime::RuntimeError whose
// description names the file after the reason ("Permission denied: /data/SdF.txt").
void writeDomainFile(const std::filesystem::path& file, const DomainTable& table, char decimalSeparator);

// Deletes "SdF.txt" and "SdP.txt" from the folder (names compared without regard
// to case). Throws runtime::RuntimeError naming the file that could not be deleted.
void deleteDomainFiles(const std::filesystem::path& folder);

// The two fields of a line of a domain file: characters 1-12 and 13-24, blanks
// stripped (empty where the line is shorter).
struct DomainLineFields {
    std::string_view N_kN;
    std::string_view M_kNm;
};

// Calls `visit` with the fields of each line of a domain file's text, in order;
// lines past `maxRows` are not read.
void forEachDomainLine(std::string_view text, const std::function<void(const DomainLineFields&)>& visit,
                       std::size_t maxRows = static_cast<std::size_t>(kDomainRows));

// The table as its domain file holds it: every value read back from its field.
DomainTable asWritten(const DomainTable& table, char decimalSeparator);

// The text of a value's field in a domain file, blanks stripped.
std::string domainFieldText(double value, char decimalSeparator);

// A value as its field shows it, in hundredths, with the sign the field shows
// ("-0,00" for a small negative value), found without writing the text: for
// the fields that show the value in full, below 10^7, when its rounding is
// exact; nothing otherwise (domainFieldText then tells).
struct FieldHundredths {
    bool negative;
    std::uint64_t hundredths;
};
std::optional<FieldHundredths> fieldHundredths(double value);

// The number in a field: an empty field is 0, the rest is converted with the
// user's separator (a field that is not a number raises "Type mismatch").
double domainFieldValue(std::string_view field, char decimalSeparator);

// The rows of a domain file's text: the values of its lines' fields.
std::vector<DomainPoint> parseDomainText(std::string_view text, char decimalSeparator,
                                         std::size_t maxRows = static_cast<std::size_t>(kDomainRows));

// parseDomainText of a file.
std::vector<DomainPoint> readDomainFile(const std::filesystem::path& file, char decimalSeparator);

// The 205 rows of a domain file, read as above, for the viewer and the workbook
// export. A file of fewer lines raises "Input past end of file" (62), a field
// that is not a number "Type mismatch" (13); lines after the 205th are ignored.
DomainTable readDomainTable(const std::filesystem::path& file, char decimalSeparator);

} // namespace hpc
