/*
 * Converts a window's values to and from the one-value-per-line text of the project files, and
 * checks lines read back. The writers produce the stored shapes; the parsers accept only those
 * exact, already trimmed shapes and return nothing for anything else. projectModuleOf tells the
 * two project files apart by trimming a copy of the lines and then checking the line count, the
 * opening option and check-box lines, and the confidence-factor lines. The name helpers work on
 * text only and never touch the disk.
 */
#include "project/ProjectFields.h"

#include <algorithm>
#include <cctype>

#include "project/LineFile.h"
#include "runtime/Convert.h"
#include "runtime/Format.h"

namespace hpc {

std::string booleanLine(bool value) { return value ? "True" : "False"; }

std::string checkLine(int value)
{
    std::string line(1, ' ');
    line += std::to_string(value);
    line += ' ';
    return line;
}

std::string boxLine(const std::string& boxText) { return runtime::replaceAll(boxText, ',', '.'); }

std::optional<bool> parseBoolean(const std::string& value)
{
    // "#TRUE#" and "#FALSE#" are also accepted on reading, though booleanLine never writes them.
    if (value == "True" || value == "#TRUE#") return true;
    if (value == "False" || value == "#FALSE#") return false;
    return std::nullopt;
}

std::optional<int> parseCheck(const std::string& value)
{
    // Only the bare digit matches, so a stored " 1 " must be trimmed first, as
    // normaliseProjectLines does.
    if (value == "0") return 0;
    if (value == "1") return 1;
    return std::nullopt;
}

// An optional minus, then digits with an optional point and more digits, or a
// point and at least one digit: "-?(\d+\.?\d*|\.\d+)".
bool isPlainNumber(const std::string& value)
{
    // An empty box is stored as an empty line, so empty counts as plain.
    if (value.empty()) return true;
    if (value.size() > 32) return false;
    std::size_t at = value.front() == '-' ? 1 : 0;
    // Advances the shared `at` past a run of digits and returns how many it passed.
    const auto digits = [&value, &at] {
        const std::size_t from = at;
        while (at < value.size() && value[at] >= '0' && value[at] <= '9') ++at;
        return at - from;
    };
    const std::size_t whole = digits();
    std::size_t fraction = 0;
    if (at < value.size() && value[at] == '.') {
        ++at;
        fraction = digits();
    }
    // "5." gives whole 1 and is accepted; "-." has no digit on either side and is refused; "1.2.3"
    // stops at the second point, so `at` falls short of the end.
    return at == value.size() && (whole > 0 || fraction > 0);
}

bool isStoredBoxValue(const std::string& value, bool wholeNumberBox)
{
    return isPlainNumber(value) && !(wholeNumberBox && !value.empty() && value.front() == '-');
}

bool normaliseProjectLines(std::vector<std::string>& lines, std::size_t count)
{
    for (std::string& line : lines) line = trimBlanks(line);
    while (lines.size() > count && lines.back().empty()) lines.pop_back();
    return lines.size() == count;
}

void appendConfidenceFactorLines(std::vector<std::string>& lines, bool fc1, bool fc2, bool fc3)
{
    for (bool selected : {fc1, fc2, fc3}) lines.push_back(booleanLine(selected));
}

std::optional<std::array<bool, 3>> parseConfidenceFactors(const std::vector<std::string>& lines, std::size_t first,
                                                          std::size_t& badLine)
{
    std::array<bool, 3> selected{};
    int count = 0;
    // Lines first to first+2 must exist; hasProjectShape ensures this by checking the line count
    // first.
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const auto value = parseBoolean(lines[first + i]);
        if (!value) {
            badLine = first + i;
            return std::nullopt;
        }
        selected[i] = *value;
        count += *value ? 1 : 0;
    }
    // With none or several True, the first of the three lines is reported.
    if (count != 1) {
        badLine = first;
        return std::nullopt;
    }
    return selected;
}

std::string boxTextFromFile(const std::string& value, char separator)
{
    // An empty value stays empty rather than being converted by val.
    return value.empty() ? std::string() : runtime::toText(runtime::val(value), separator);
}

namespace {
bool endsWithIgnoringCase(const std::string& text, const std::string& tail)
{
    if (text.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}
} // namespace

std::string withExtension(const std::string& name, const std::string& extension)
{
    return endsWithIgnoringCase(name, extension) ? name : name + extension;
}

std::string replaceEvery(std::string text, const std::string& what, const std::string& with)
{
    // An empty `what` would match at every position and the loop would never end.
    if (what.empty()) return text;
    // The search resumes after the inserted text, so replaceEvery("aa", "a", "aa") gives "aaaa"
    // and does not loop.
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
    return text;
}

std::string projectLabelText(const std::string& chosenName, const std::filesystem::path& applicationFolder,
                             const std::string& extension)
{
    std::string folder = applicationFolder.string();
    // The trailing separator makes the folder and its separator get replaced together.
    if (!folder.empty() && folder.back() != std::filesystem::path::preferred_separator)
        folder.push_back(std::filesystem::path::preferred_separator);
    const std::string label = folder.size() > 1 ? replaceEvery(chosenName, folder, " ") : chosenName;
    return replaceEvery(label, extension, " ");
}

namespace {
// Taken by value, so trimming leaves the caller's lines untouched.
bool hasProjectShape(std::vector<std::string> lines, std::size_t count, std::size_t firstFcLine)
{
    std::size_t badLine = 0;
    return normaliseProjectLines(lines, count) && parseBoolean(lines[0]) && parseCheck(lines[1]) &&
           parseConfidenceFactors(lines, firstFcLine, badLine);
}
} // namespace

std::optional<ProjectModule> projectModuleOf(const std::vector<std::string>& lines)
{
    // Checked first, so lines that fit both shapes (22 lines whose last seven are empty) count as
    // beam/column.
    if (hasProjectShape(lines, kBeamColumnProjectLines, kBeamColumnFirstFcLine)) return ProjectModule::BeamColumn;
    if (hasProjectShape(lines, kFloorProjectLines, kFloorFirstFcLine)) return ProjectModule::Floor;
    return std::nullopt;
}

} // namespace hpc
