#pragma once
// The beam/column window's own message texts, in one place; those both windows
// use are in shell/SharedMessages.h.

#include <cstdint>
#include <optional>
#include <string>

#include "session/Session.h"
#include "session/SharedMessages.h"

namespace hpc::beamcolumn::messages {

// Warning when the acting axial load exceeds the existing section's maximum.
// Nothing for language 0.
std::optional<Message> existingAxialLoadTooHigh(std::int16_t language, const std::string& nrd_kN);

// Warning when the acting axial load exceeds the jacketed section's maximum.
std::optional<Message> jacketedAxialLoadTooHigh(std::int16_t language, const std::string& nrdMax_kN);

// Warning when the acting tension exceeds the tensile capacity of the existing
// or the jacketed section (the value is that capacity, negative). Nothing for
// language 0.
std::optional<Message> existingTensionBeyondCapacity(std::int16_t language, const std::string& capacity_kN);
std::optional<Message> jacketedTensionBeyondCapacity(std::int16_t language, const std::string& capacity_kN);

// Status-bar caption when no neutral axis inside the existing section carries
// the acting load and the resisting moment is read from the section's domain.
const char* axisOutsideSection(std::int16_t language);

// Status-bar caption when the jacketed section's moment was limited to its domain.
const char* momentLimitedToDomain(std::int16_t language);

// Status-bar caption when the strut stress reaches the design strength.
const char* strutCrushed(std::int16_t language);

// Status-bar caption of a geometry check before a calculation: a slab not
// shallower than the jacketed beam (the cover check is shared by both windows).
std::string slabTooDeep(std::int16_t language);

// Equivalent-stirrup information text (every language).
std::string equivalentStirrups(const std::string& vrd_kN);

} // namespace hpc::beamcolumn::messages
