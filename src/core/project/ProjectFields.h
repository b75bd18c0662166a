#pragma once
// The shapes of the values stored in the project files (".hpc", ".hpcf"): one
// value per line, option buttons as the words True / False, check boxes as a
// number with a blank on either side, box texts with a point as the decimal
// separator whatever the user's number format.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hpc {

// An option button's state as stored: "True" or "False".
std::string booleanLine(bool value);
// A check box's value as stored: a blank for the sign, the digit, a blank (" 1 ").
std::string checkLine(int value);
// A box text as stored: every comma becomes a point.
std::string boxLine(const std::string& boxText);

// Reading back a line with its blanks already removed; nothing when the line is
// not of that shape.
std::optional<bool> parseBoolean(const std::string& value);
std::optional<int> parseCheck(const std::string& value);
// Empty, or a plain decimal number with a point ("25.5", "430", "-3", ".5").
bool isPlainNumber(const std::string& value);
// A box's stored value: a plain number, without a sign where the box takes
// digits only (a whole-number box can never hold "-30").
bool isStoredBoxValue(const std::string& value, bool wholeNumberBox);

// Removes the blanks around every line and the empty lines past `count`; true
// when exactly `count` lines remain.
bool normaliseProjectLines(std::vector<std::string>& lines, std::size_t count);

// The three confidence-factor option lines (1.0, 1.2, 1.35) as stored.
void appendConfidenceFactorLines(std::vector<std::string>& lines, bool fc1, bool fc2, bool fc3);

// Reads the three option lines starting at `first`. Exactly one must be True:
// without a confidence factor the design strengths cannot be derived. On failure
// `badLine` holds the 0-based index of the line at fault.
std::optional<std::array<bool, 3>> parseConfidenceFactors(const std::vector<std::string>& lines, std::size_t first,
                                                          std::size_t& badLine);

// The project files of the two modules: the beam/column file (".hpc") and the
// floor file (".hpcf"), told apart by their shape, so that a window that is
// given the other module's file can say which module opens it.
enum class ProjectModule { BeamColumn, Floor };
inline constexpr std::size_t kBeamColumnProjectLines = 22;
inline constexpr std::size_t kFloorProjectLines = 15;
// Both files open with an option line and a check-box line and end their
// confidence-factor lines at these 0-based lines.
inline constexpr std::size_t kBeamColumnFirstFcLine = 17;
inline constexpr std::size_t kFloorFirstFcLine = 12;

// The module whose project file the lines have the shape of: its number of
// lines, the option and check-box lines it opens with and its three
// confidence-factor lines. Nothing when neither.
std::optional<ProjectModule> projectModuleOf(const std::vector<std::string>& lines);

// The box texts of a window in file order, as stored.
template <typename Form, typename Refs>
void appendBoxLines(std::vector<std::string>& lines, const Form& form, const Refs& refs)
{
    for (const auto& ref : refs) lines.push_back(boxLine(form.box(ref).text));
}

// A stored number shown in the user's number format (25.5 -> "25,5"); an empty
// value gives an empty box.
std::string boxTextFromFile(const std::string& value, char separator);

// Fills the boxes of a window in file order from stored values.
template <typename Form, typename Refs, typename Values>
void fillBoxesFromFile(Form& form, const Refs& refs, const Values& values, char separator)
{
    std::size_t i = 0;
    for (const auto& ref : refs) form.box(ref).text = boxTextFromFile(values[i++], separator);
}

// `name` with `extension` appended unless it already ends with it (letter case
// ignored, as the file systems of the users do).
std::string withExtension(const std::string& name, const std::string& extension);

// Every occurrence of `what` in `text` replaced by `with`.
std::string replaceEvery(std::string text, const std::string& what, const std::string& with);

// The caption of the project label: the chosen name with the application folder
// (and its separator) and every `extension` replaced by a blank.
std::string projectLabelText(const std::string& chosenName, const std::filesystem::path& applicationFolder,
                             const std::string& extension);

} // namespace hpc
