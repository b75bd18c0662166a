#pragma once
// M-N interaction domains and their text files ("SdF.txt" for the existing
// section, "SdP.txt" for the jacketed one): 205 rows of (N kN, M kNm), each line
// two right-aligned 12-character fields formatted "##0.00".

#include <array>
#include <filesystem>
#include <string>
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

// Closes the curve: row 1 and 205 the tension point, rows 2..102 the sweep points
// in order, row 103 the compression point, rows 104..204 the sweep points in
// reverse order with the moment negated.
DomainTable assembleDomain(double tension_kN, double compression_kN,
                           const std::array<DomainPoint, kDomainSweepPoints>& sweep);

// One line of a domain file, without its CR LF.
std::string domainLine(const DomainPoint& point, char decimalSeparator);

// Writes the 205 lines (CR LF) to folder/name. Throws vb::RuntimeError.
void writeDomainFile(const std::filesystem::path& file, const DomainTable& table, char decimalSeparator);

// Reads a domain file: characters 1-12 and 13-24 of each line, blanks stripped,
// an empty field read as 0, the rest converted with the user's separator.
std::vector<DomainPoint> readDomainFile(const std::filesystem::path& file, char decimalSeparator);

// The 205 rows of a domain file, read as above, for the viewer and the workbook
// export. A file of fewer lines raises "Input past end of file" (62), a field
// that is not a number "Type mismatch" (13); lines after the 205th are ignored.
DomainTable readDomainTable(const std::filesystem::path& file, char decimalSeparator);

} // namespace hpc
