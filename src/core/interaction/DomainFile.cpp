/*
 * Turns interaction domains into fixed-width text and back. assembleDomain builds the 205-row
 * closed curve from two sweeps. appendField and appendLine format each value into a 12-character
 * field, domainFileText joins the lines with CR LF, and writeDomainFile writes the result
 * atomically. Reading runs the other way: forEachDomainLine splits the text and trims each field,
 * domainFieldValue tries the quick parse of the program's own number form before the general
 * conversion, and parseDomainText and readDomainTable collect the rows. asWritten sends a table
 * through its own text so that its values are those the files show.
 */
#include "interaction/DomainFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "project/LineFile.h"
#include "runtime/Convert.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

namespace hpc {

DomainTable assembleDomain(DomainPoint tensionEnd, DomainPoint compressionEnd, const DomainSweep& topCompressed,
                           const DomainSweep& bottomCompressedUpsideDown)
{
    // With 101 sweep points, k + 1 fills indices 1..101 and 203 - k fills 103..203, so together
    // with 0, 102 and 204 every index is written exactly once.
    DomainTable t{};
    t[0] = tensionEnd;
    t[204] = tensionEnd;
    t[102] = compressionEnd;
    for (std::size_t k = 0; k < topCompressed.size(); ++k) {
        t[k + 1] = topCompressed[k]; // row k + 2
        const DomainPoint& flipped = bottomCompressedUpsideDown[k];
        // Taking the bottom sweep in reverse order keeps the curve running on from the compression
        // end back to the tension end, and negating M puts that half below the N axis.
        t[203 - k] = {flipped.N_kN, -flipped.M_kNm}; // row 204 - k
    }
    return t;
}

DomainTable assembleDomain(double tension_kN, double compression_kN, const DomainSweep& sweep)
{
    // The same sweep serves as both halves, and the ends carry no moment.
    return assembleDomain({tension_kN, 0.0}, {compression_kN, 0.0}, sweep, sweep);
}

std::optional<DomainInterpolation> topCompressedMomentAt(const DomainTable& table, double N_kN)
{
    constexpr std::size_t kCompressionRow = 102; // 0-based row 103
    // The walk goes from the compression row down towards row 0, so the first bracketing pair
    // found is the one nearest the compression end. For example, with rows N 100 and 200 and M 10
    // and 30, N_kN = 150 gives position 0.5 and M 20.
    for (std::size_t upper = kCompressionRow; upper > 0; --upper) {
        const DomainPoint& a = table[upper - 1];
        const DomainPoint& b = table[upper];
        const double low = std::min(a.N_kN, b.N_kN), high = std::max(a.N_kN, b.N_kN);
        if (!(low <= N_kN && N_kN <= high)) continue;
        // A pair with equal N would divide by zero, so position 1 is taken instead, which gives
        // the upper row's moment.
        const double position = high > low ? (N_kN - a.N_kN) / (b.N_kN - a.N_kN) : 1.0;
        return DomainInterpolation{a.M_kNm + position * (b.M_kNm - a.M_kNm), upper - 1, position};
    }
    return std::nullopt;
}

namespace {

constexpr std::size_t kFieldWidth = 12;

// The value with two decimals, right-aligned in its 12 characters and cut on the
// left when longer.
const runtime::NumberPattern& fieldPattern()
{
    // The static pattern is parsed once and then shared by every field written.
    static const runtime::NumberPattern twoDecimals = runtime::parsePattern("##0.00");
    return twoDecimals;
}

void appendField(std::string& out, double value, char decimalSeparator)
{
    runtime::appendFormatInField(out, value, fieldPattern(), kFieldWidth, decimalSeparator);
}

void appendLine(std::string& out, const DomainPoint& point, char decimalSeparator)
{
    appendField(out, point.N_kN, decimalSeparator);
    appendField(out, point.M_kNm, decimalSeparator);
}

// The same error, its description followed by the file it concerns.
[[noreturn]] void raiseNamingFile(const runtime::RuntimeError& e, const std::filesystem::path& file)
{
    throw runtime::RuntimeError(e.number(), e.description() + ": " + file.string());
}

// A field as this program writes it: an optional minus, digits, the separator
// and digits. Read directly; the digits are correctly rounded to the nearest
// double as the general conversion rounds them, only without its detours.
std::optional<double> writtenNumber(std::string_view text, char decimalSeparator)
{
    // Fields coming from fieldOf hold at most kFieldWidth characters, and each character puts at
    // most one character into plain.
    char plain[kFieldWidth + 1];
    std::size_t length = 0;
    bool separatorSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only one separator is taken, and never as the first or last character, so "5," or ",5"
        // is rejected here.
        if (c == decimalSeparator && !separatorSeen && i > 0 && i + 1 < text.size()) {
            separatorSeen = true;
            plain[length++] = '.';
        } else if ((c >= '0' && c <= '9') || (c == '-' && i == 0 && text.size() > 1)) {
            plain[length++] = c;
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto result = runtime::readDecimal(plain, plain + length, value);
    const bool whole = result.ec == std::errc() && result.ptr == plain + length;
    if (!whole || (length > 1 && plain[1] == '.' && plain[0] == '-')) return std::nullopt;
    return value;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view fieldOf(std::string_view line, std::size_t from)
{
    // A line shorter than the offset yields an empty field, which domainFieldValue reads as 0.
    if (from >= line.size()) return {};
    std::string_view text = line.substr(from, kFieldWidth);
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

std::string domainFieldText(double value, char decimalSeparator)
{
    std::string field;
    appendField(field, value, decimalSeparator);
    return std::string(fieldOf(field, 0));
}

std::optional<FieldHundredths> fieldHundredths(double value)
{
    // Below 10^9 hundredths the field ("-9999999,99" at most) is not cut.
    constexpr std::uint64_t kFullFieldHundredths = 1'000'000'000;
    const auto decimals = static_cast<int>(fieldPattern().fraction.size());
    const std::optional<std::uint64_t> units = runtime::roundedUnits(std::fabs(value), decimals);
    if (!units || *units >= kFullFieldHundredths) return std::nullopt;
    // The sign comes from the value itself, so -0.001 gives negative with 0 hundredths, the
    // "-0,00" its field shows.
    return FieldHundredths{value < 0.0, *units};
}

std::string domainLine(const DomainPoint& point, char decimalSeparator)
{
    std::string line;
    appendLine(line, point, decimalSeparator);
    return line;
}

std::string domainFileText(const DomainTable& table, char decimalSeparator)
{
    std::string text;
    // Each line takes two 12-character fields plus CR LF, which is 26 characters.
    text.reserve(table.size() * (2 * kFieldWidth + 2));
    for (const DomainPoint& p : table) {
        appendLine(text, p, decimalSeparator);
        text.append("\r\n");
    }
    return text;
}

void writeDomainFile(const std::filesystem::path& file, const DomainTable& table, char decimalSeparator)
{
    try {
        writeFileAtomically(file, domainFileText(table, decimalSeparator), Durability::Cached);
    } catch (const runtime::RuntimeError& e) {
        raiseNamingFile(e, file);
    }
}

void deleteDomainFiles(const std::filesystem::path& folder)
{
    const std::string_view names[] = {kExistingDomainFile, kJacketedDomainFile};
    // deleteFilesIgnoringCase sets failedName, so that the error names the file at that index.
    std::size_t failedName = 0;
    try {
        deleteFilesIgnoringCase(folder, names, failedName);
    } catch (const runtime::RuntimeError& e) {
        raiseNamingFile(e, folder / names[failedName]);
    }
}

void forEachDomainLine(std::string_view text, const std::function<void(const DomainLineFields&)>& visit,
                       std::size_t maxRows)
{
    // A last line with no '\n' is still visited. Text ending in '\n' stops because nothing is
    // left.
    for (std::size_t rows = 0; !text.empty() && rows < maxRows; ++rows) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Dropping the CR makes CR LF and LF files give the same fields.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit({fieldOf(line, 0), fieldOf(line, kFieldWidth)});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

double domainFieldValue(std::string_view field, char decimalSeparator)
{
    // A blank or missing field reads as 0 and raises nothing.
    if (field.empty()) return 0.0;
    if (const std::optional<double> value = writtenNumber(field, decimalSeparator)) return *value;
    return runtime::toDouble(field, decimalSeparator);
}

std::vector<DomainPoint> parseDomainText(std::string_view text, char decimalSeparator, std::size_t maxRows)
{
    std::vector<DomainPoint> points;
    points.reserve(kDomainRows);
    forEachDomainLine(
        text,
        [&](const DomainLineFields& line) {
            points.push_back(
                {domainFieldValue(line.N_kN, decimalSeparator), domainFieldValue(line.M_kNm, decimalSeparator)});
        },
        maxRows);
    return points;
}

DomainTable asWritten(const DomainTable& table, char decimalSeparator)
{
    const std::vector<DomainPoint> rows = parseDomainText(domainFileText(table, decimalSeparator), decimalSeparator);
    DomainTable written{};
    // domainFileText writes exactly 205 lines and parseDomainText reads at most 205, so the copy
    // fits the table.
    std::copy(rows.begin(), rows.end(), written.begin());
    return written;
}

std::vector<DomainPoint> readDomainFile(const std::filesystem::path& file, char decimalSeparator)
{
    return parseDomainText(readSmallFile(file), decimalSeparator);
}

DomainTable readDomainTable(const std::filesystem::path& file, char decimalSeparator)
{
    const std::vector<DomainPoint> rows = parseDomainText(readSmallFile(file), decimalSeparator, kDomainRows);
    // maxRows caps the rows at 205, so extra lines are ignored, and only a shortage has to be
    // raised before the copy.
    if (rows.size() < static_cast<std::size_t>(kDomainRows)) runtime::raise(runtime::InputPastEndOfFile);
    DomainTable table{};
    std::copy(rows.begin(), rows.end(), table.begin());
    return table;
}

} // namespace hpc
