#pragma once
// Texts of the interaction-domain viewer and of its workbook export, by
// interface language (1 Italian, 2 Spanish, 3 English; 0 keeps the Italian).

#include <cstdint>
#include <string>

#include "interaction/SafetyFactor.h"

namespace hpc {

struct DomainViewCaptions {
    const char* title;
    const char* checkFont; // heads the two design-point boxes
    const char* exportButton;
    const char* showButton;
};

DomainViewCaptions domainViewCaptions(std::int16_t language);

// Lambda cut (not rounded) to two decimals, so a point just outside never shows
// "1,00"; "∞" for the origin. Below 0,01 and from 10^6 on, three digits cut the
// same way and the power of ten ("2,50E-05", "1,23E+08").
std::string lambdaText(double lambda, char decimalSeparator);

// "Sezione non rinforzata: λ = 1,27 (verificata)".
std::string safetyFactorLine(std::int16_t language, bool strengthened, const SafetyFactor& factor,
                             char decimalSeparator);

// The workbook was written but no program opened it: where it is.
std::string workbookNotOpenedText(std::int16_t language, const std::string& path);
// The workbook could not be written; nothing was left behind.
std::string workbookNotWrittenText(std::int16_t language, const std::string& path, const std::string& reason);

} // namespace hpc
