#pragma once
// The beam/column window's message texts, in one place.

#include <cstdint>
#include <optional>
#include <string>

#include "shell/Session.h"

namespace hpc::beamcolumn::messages {

// Status bar when a required input is missing (the same in every language).
inline constexpr const char* kMissingInputs = "Attenzione! E' necessario valorizzare tutti i campi richiesti.";

// Thin-jacket question for a jacket thinner than 10 mm; nullptr for language 0.
const char* thinJacketQuestion(std::int16_t lingua);

// Warning when the acting axial load exceeds the existing section's maximum.
// Nothing for language 0.
std::optional<Message> existingAxialLoadTooHigh(std::int16_t lingua, const std::string& nrd_kN);

// Warning when the acting axial load exceeds the jacketed section's maximum.
std::optional<Message> jacketedAxialLoadTooHigh(std::int16_t lingua, const std::string& nrdMax_kN);

// Status-bar caption when the strut stress reaches the design strength.
const char* strutCrushed(std::int16_t lingua);

// Equivalent-stirrup information text (every language).
std::string equivalentStirrups(const std::string& vrd_kN);

// A project file that could not be written or read.
std::string projectNotSaved(std::int16_t lingua);
std::string projectNotOpened(std::int16_t lingua);

} // namespace hpc::beamcolumn::messages
