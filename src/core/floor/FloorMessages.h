#pragma once
// The floor window's own texts, in one place. Texts shared with the beam/column
// window (missing inputs, thin HPC layer, incomplete calculation, project files)
// are in shell/SharedMessages.h.

#include <cstdint>
#include <optional>
#include <string>

#include "session/UserInterface.h"

namespace hpc::floor::messages {

// Caption over the scheme picture: "Zona Tesa" at mid-span, "Zona Compressa" at
// the support; Italian also when no language has been chosen.
std::string tensionZoneCaption(std::int16_t language);
std::string compressionZoneCaption(std::int16_t language);

// Yes/No question when the topping is thinner than 10 mm (Italian in every language).
Message thinToppingQuestion();

// OK message once per window when the topping is thicker than 40 mm; nothing for
// language 0.
std::optional<Message> thickToppingWarning(std::int16_t language);

// Status-bar captions of the geometry checks before a calculation: a slab not
// thinner than the web below it, a slab narrower than the web. Italian for
// language 0.
std::string slabTooDeep(std::int16_t language);
std::string slabNarrowerThanWeb(std::int16_t language);

// An ".hpcf" file whose line `line` (1-based) is missing or not of the form its
// position needs. Italian for language 0.
std::string malformedProjectLine(std::int16_t language, int line);

} // namespace hpc::floor::messages
