/*
 * Turns a list index chosen in a window into preset strength texts in the "0.00" pattern. A
 * concrete class gives its fck plus kFcmMinusFck_MPa. A steel grade gives its strength over its
 * partial factor. An index outside a list gives no entry and a base of 0.
 * takeOverStrengthProposals copies the non-empty proposals into the input boxes.
 */
#include "model/MaterialPresets.h"

#include "runtime/Checked.h"
#include "runtime/Format.h"
#include "session/Session.h"

namespace hpc {

namespace {
constexpr const char* kPresetPattern = "0.00";

template <typename List>
auto entryAt(const List& list, int index) -> decltype(&list[0])
{
    // Checks both ends, so -1 (no selection) and any index past the list give nullptr.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}
} // namespace

std::span<const SteelGrade> steelGrades(std::int16_t language)
{
    // Any language other than Spanish gets the Italian grades.
    if (language == Spanish) return kSpanishSteelGrades;
    return kItalianSteelGrades;
}

const SteelGrade* steelGradeAt(std::int16_t language, int index) { return entryAt(steelGrades(language), index); }

std::string concretePresetText(int index, char decimalSeparator)
{
    const ConcreteClass* chosen = entryAt(kConcreteClasses, index);
    const double fck_MPa = chosen ? chosen->fck_MPa : 0;
    // Index 4 (C25/30) gives 25 + 8 = 33; no class gives 8.
    return runtime::format(fck_MPa + kFcmMinusFck_MPa, kPresetPattern, decimalSeparator);
}

std::string steelPresetText(std::int16_t language, int index, char decimalSeparator)
{
    const SteelGrade* grade = steelGradeAt(language, index);
    // B450C divides 450 by 1.15; no grade gives 0.
    const double value_MPa = grade ? runtime::div(grade->strength_MPa, grade->partialFactor) : 0;
    return runtime::format(value_MPa, kPresetPattern, decimalSeparator);
}

bool takeOverStrengthProposals(std::string& fcm, std::string& fym, const std::string& proposedFcm,
                               const std::string& proposedFym)
{
    if (!proposedFcm.empty()) fcm = proposedFcm;
    if (!proposedFym.empty()) fym = proposedFym;
    // True if either proposal was copied.
    return !proposedFcm.empty() || !proposedFym.empty();
}

} // namespace hpc
