/*
 * Supplies the strength texts proposed by the concrete-class and steel-grade lists, and copies
 * proposals into the strength boxes. An index out of range, such as -1 for no selection, finds no
 * entry and yields the text of 0. Every text is formatted with two decimals and the user's
 * separator.
 */
#include "shell/MaterialPresets.h"

#include "shell/Session.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

namespace hpc {

namespace {
constexpr const char* kPresetPattern = "0.00";

template <typename List>
auto entryAt(const List& list, int index) -> decltype(&list[0])
{
    // The bounds check turns any invalid index into a null entry instead of an out-of-range read.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}
} // namespace

std::span<const SteelGrade> steelGrades(std::int16_t lingua)
{
    // Only Spanish has a table of its own; every other language, 0 included, uses the Italian
    // grades.
    if (lingua == Spanish) return kSpanishSteelGrades;
    return kItalianSteelGrades;
}

const SteelGrade* steelGradeAt(std::int16_t lingua, int index) { return entryAt(steelGrades(lingua), index); }

std::string concretePresetText(int index, char decimalSeparator)
{
    const ConcreteClass* chosen = entryAt(kConcreteClasses, index);
    const double fck_MPa = chosen ? chosen->fck_MPa : 0;
    // The proposed fcm is the class's fck raised by kFcmMinusFck_MPa.
    return vb::format(fck_MPa + kFcmMinusFck_MPa, kPresetPattern, decimalSeparator);
}

std::string steelPresetText(std::int16_t lingua, int index, char decimalSeparator)
{
    const SteelGrade* grade = steelGradeAt(lingua, index);
    const double value_MPa = grade ? vb::div(grade->strength_MPa, grade->partialFactor) : 0;
    return vb::format(value_MPa, kPresetPattern, decimalSeparator);
}

bool takeOverStrengthProposals(InputBox& fcm, InputBox& fym, const std::string& proposedFcm,
                               const std::string& proposedFym)
{
    if (!proposedFcm.empty()) fcm.text = proposedFcm;
    if (!proposedFym.empty()) fym.text = proposedFym;
    // True when at least one box was overwritten; an empty proposal leaves its box as the user
    // typed it.
    return !proposedFcm.empty() || !proposedFym.empty();
}

} // namespace hpc
