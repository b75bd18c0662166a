/*
 * Builds the interaction-domain table from the tension and compression ends plus a sweep of
 * points, writes it as fixed-width text lines and reads such files back. assembleDomain places
 * each sweep point twice, once as computed and once mirrored with its moment negated, so the table
 * traces a closed outline that starts and ends at the tension end. Each written line holds N and M
 * in two 12-character right-aligned fields with two decimals. Parsing reads the same two fields,
 * taking an empty field as 0.
 */
#include "domain/DomainFile.h"

#include "project/LineFile.h"
#include "vb/VbConvert.h"
#include "vb/VbError.h"
#include "vb/VbFormat.h"

namespace hpc {

DomainTable assembleDomain(double tension_kN, double compression_kN,
                           const std::array<DomainPoint, kDomainSweepPoints>& sweep)
{
    DomainTable t{};
    // Rows 0 and 204 both hold the tension end, closing the outline; row 102 holds the compression
    // end between the two halves.
    t[0] = {tension_kN, 0.0};
    t[204] = {tension_kN, 0.0};
    t[102] = {compression_kN, 0.0};
    // Sweep point k goes to row k + 1 and its mirror to row 203 - k: point 0 lands in rows 1 and
    // 203.
    for (int k = 0; k < kDomainSweepPoints; ++k) {
        t[k + 1] = sweep[k]; // row k + 2
        t[203 - k] = {sweep[k].N_kN, -sweep[k].M_kNm}; // row 204 - k
    }
    return t;
}

namespace {
std::string rightAligned12(const std::string& text)
{
    // Pads on the left to 12 characters. A longer text keeps only its last 12 characters, so a
    // 14-character text loses its first two.
    const std::string padded = std::string(12, ' ') + text;
    return padded.substr(padded.size() - 12);
}
} // namespace

std::string domainLine(const DomainPoint& point, char decimalSeparator)
{
    return rightAligned12(vb::format(point.N_kN, "##0.00", decimalSeparator)) +
           rightAligned12(vb::format(point.M_kNm, "##0.00", decimalSeparator));
}

void writeDomainFile(const std::filesystem::path& file, const DomainTable& table, char decimalSeparator)
{
    std::vector<std::string> lines;
    lines.reserve(table.size());
    for (const DomainPoint& p : table) lines.push_back(domainLine(p, decimalSeparator));
    writeLinesAtomically(file, lines);
}

namespace {
// Characters 1-12 (N) and 13-24 (M) of a line; an empty field is 0.
DomainPoint parseDomainLine(const std::string& line, char decimalSeparator)
{
    auto field = [&](std::size_t from) {
        // A line too short to reach the field gives an empty field, which reads as 0.
        const std::string text = from < line.size() ? trimBlanks(line.substr(from, 12)) : "";
        return text.empty() ? 0.0 : vb::toDouble(text, decimalSeparator);
    };
    return {field(0), field(12)};
}
} // namespace

// Reads every line of the file with no check on the row count.
std::vector<DomainPoint> readDomainFile(const std::filesystem::path& file, char decimalSeparator)
{
    std::vector<DomainPoint> points;
    for (const std::string& line : readLines(file)) points.push_back(parseDomainLine(line, decimalSeparator));
    return points;
}

DomainTable readDomainTable(const std::filesystem::path& file, char decimalSeparator)
{
    const std::vector<std::string> lines = readLines(file);
    // Fewer than kDomainRows lines raise an input-past-end error; lines beyond the table's size
    // are ignored.
    if (lines.size() < static_cast<std::size_t>(kDomainRows)) vb::raise(vb::InputPastEndOfFile);
    DomainTable table{};
    for (std::size_t row = 0; row < table.size(); ++row) table[row] = parseDomainLine(lines[row], decimalSeparator);
    return table;
}

} // namespace hpc
