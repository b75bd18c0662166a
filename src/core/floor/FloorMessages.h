#pragma once
// The floor window's own texts, in one place. Texts shared with the beam/column
// window (missing inputs, thin HPC layer, project files) live in
// beamcolumn/Messages.h and are used from there.

#include <cstdint>
#include <optional>
#include <string>

#include "shell/Ui.h"

namespace hpc::floor::messages {

// Caption over the scheme picture: "Zona Tesa" at mid-span, "Zona Compressa" at
// the support; Italian also when no language has been chosen.
std::string tensionZoneCaption(std::int16_t lingua);
std::string compressionZoneCaption(std::int16_t lingua);

// Yes/No question when the topping is thinner than 10 mm (Italian in every language).
Message thinToppingQuestion();

// OK message once per window when the topping is thicker than 40 mm; nothing for
// language 0.
std::optional<Message> thickToppingWarning(std::int16_t lingua);

// Status-bar caption when a calculation could not be completed: a box could not
// be read or the analysis met a run-time error. Italian for language 0.
std::string calculationNotCompleted(std::int16_t lingua, const std::string& description);

// An ".hpcf" file whose line `line` (1-based) is missing or not of the form its
// position needs. Italian for language 0.
std::string malformedProjectLine(std::int16_t lingua, int line);

} // namespace hpc::floor::messages
