#pragma once
// Material presets offered when no test results of the existing structure are at
// hand: the mean concrete strength from the strength class (fcm = fck + 8 MPa)
// and a steel value from the grade (the grade's strength over the steel partial
// factor: 1.15 for the Italian grades, 1.2 for the Spanish ones).

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace hpc {

struct ConcreteClass {
    const char* name;
    int fck_MPa;
};

struct SteelGrade {
    const char* name;
    int strength_MPa;
    double partialFactor;
};

inline constexpr std::array<ConcreteClass, 9> kConcreteClasses{{
    {"C8/10", 8},
    {"C12/15", 12},
    {"C16/20", 16},
    {"C20/25", 20},
    {"C25/30", 25},
    {"C28/35", 28},
    {"C30/37", 30},
    {"C32/40", 32},
    {"C35/45", 35},
}};

inline constexpr std::array<SteelGrade, 4> kItalianSteelGrades{{
    {"B450C", 450, 1.15},
    {"FeB 44k", 430, 1.15},
    {"FeB38k", 375, 1.15},
    {"FeB32k", 315, 1.15},
}};

inline constexpr std::array<SteelGrade, 2> kSpanishSteelGrades{{
    {"B400", 400, 1.2},
    {"B500", 500, 1.2},
}};

inline constexpr double kFcmMinusFck_MPa = 8.0;

// The steel list of the interface language: the Spanish grades in Spanish, the
// Italian grades otherwise.
std::span<const SteelGrade> steelGrades(std::int16_t language);

// The grade at a list index chosen in a window; none when nothing is selected (-1).
const SteelGrade* steelGradeAt(std::int16_t language, int index);

// fck + 8 of the class at `index`, formatted "0.00"; no selection (-1) gives 8.
std::string concretePresetText(int index, char decimalSeparator);

// Grade strength over its partial factor, formatted "0.00"; no selection gives 0.
std::string steelPresetText(std::int16_t language, int index, char decimalSeparator);

// Takes the strength proposals of the presets panel over into the fcm and fym
// boxes. A proposal box that holds nothing (no class or grade chosen) leaves its
// input as typed. True when something was taken over: the caller then selects
// the confidence factor 1.0 that goes with the proposals.
bool takeOverStrengthProposals(std::string& fcm, std::string& fym, const std::string& proposedFcm,
                               const std::string& proposedFym);

} // namespace hpc
