#include "shell/MaterialPresets.h"

#include "shell/Session.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

namespace hpc {

namespace {
constexpr const char* kPresetPattern = "0.00";

template <typename List>
bool validIndex(const List& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size());
}
} // namespace

std::span<const SteelGrade> steelGrades(std::int16_t lingua)
{
    if (lingua == Spanish) return kSpanishSteelGrades;
    return kItalianSteelGrades;
}

std::string concretePresetText(int index, char decimalSeparator)
{
    const double fck_MPa = validIndex(kConcreteClasses, index) ? kConcreteClasses[index].fck_MPa : 0;
    return vb::format(fck_MPa + kFcmMinusFck_MPa, kPresetPattern, decimalSeparator);
}

std::string steelPresetText(std::int16_t lingua, int index, char decimalSeparator)
{
    const auto grades = steelGrades(lingua);
    double value_MPa = 0;
    if (validIndex(grades, index)) value_MPa = vb::div(grades[index].strength_MPa, grades[index].partialFactor);
    return vb::format(value_MPa, kPresetPattern, decimalSeparator);
}

bool takeOverStrengthProposals(InputBox& fcm, InputBox& fym, const std::string& proposedFcm,
                               const std::string& proposedFym)
{
    if (!proposedFcm.empty()) fcm.text = proposedFcm;
    if (!proposedFym.empty()) fym.text = proposedFym;
    return !proposedFcm.empty() || !proposedFym.empty();
}

} // namespace hpc
