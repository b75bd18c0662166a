#pragma once
// Message texts both module windows use, in one place.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/RuntimeError.h"
#include "session/Session.h"
#include "session/UserInterface.h"

namespace hpc::messages {

// Per-language text; the Italian one when no language has been chosen.
std::string italianByDefault(std::int16_t language, const char* it, const char* es, const char* en);

// Question for an HPC layer thinner than 10 mm; nullptr for language 0.
const char* thinLayerQuestion(std::int16_t language);

// Status-bar caption when a calculation could not be completed: a box could not
// be read or an analysis met a run-time error.
std::string calculationNotCompleted(std::int16_t language, const std::string& description);
// Whether a status-bar caption is that of calculationNotCompleted, in any language.
bool isCalculationNotCompleted(const std::string& caption);
// The run-time error that cut a calculation short: the first error message shown
// from `firstShown` on, or else the status bar's "calculation not completed".
std::optional<std::string> calculationInterruption(const std::vector<Message>& shown, std::size_t firstShown,
                                                   const std::string& statusCaption);

// Status-bar caption when a required box holds a text that is not a number in
// the user's format.
std::string notANumber(std::int16_t language);

// Status-bar caption of the geometry check before a calculation: a cover not
// smaller than half the depth (the top and bottom bars would cross).
std::string coverTooDeep(std::int16_t language);

// Status-bar hint when a whole-number box refuses a typed or pasted character
// (a decimal separator, a letter, a sign).
std::string wholeNumbersOnly(std::int16_t language);
// The same for a decimal box refusing a sign, a letter, a separator at the start.
std::string positiveNumbersOnly(std::int16_t language);

// A project file that could not be written or read.
std::string projectNotSaved(std::int16_t language);
std::string projectNotOpened(std::int16_t language);
// A project file of the other module, opened in this one: which module opens it.
std::string floorProjectInBeamColumn(std::int16_t language);
std::string beamColumnProjectInFloor(std::int16_t language);
// The 1-based line of a project file that is missing or holds a value its
// position cannot hold.
std::string invalidProjectLine(std::int16_t language, std::size_t line);

// Why a file could not be read: the run-time error's description, or for a file
// refused before reading (not a regular file, too large) a sentence saying so.
std::string readFailureText(std::int16_t language, const runtime::RuntimeError& error);

// Before inputs that were not saved would be lost (closing the window, switching
// module, opening another project): the question and its three answers.
struct SaveChangesQuestion {
    std::string text, save, discard, cancel;
};
SaveChangesQuestion saveChangesQuestion(std::int16_t language);

} // namespace hpc::messages
