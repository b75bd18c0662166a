#pragma once
// JSON pieces shared by the per-module batch reports, written as they go.

#include <optional>
#include <string>
#include <vector>

#include "cli/JsonWriter.h"
#include "form/FormState.h"
#include "model/SectionRecord.h"
#include "session/UserInterface.h"

namespace hpc::cli {

// Every record field by its name, as a number.
void writeRecord(JsonWriter& json, const SectionRecord& record);

// [{"kind":"warning"|"error"|"status"|"question"|"info","title":...,"text":...}]
void writeMessages(JsonWriter& json, const std::vector<Message>& messages);

// {"passed":bool,"box":"txInt(4)"|null}
void writeCheck(JsonWriter& json, const std::optional<BoxRef>& failedBox);

const char* messageKindName(MessageKind kind);

// A message for the status-bar caption, when it holds one.
void appendStatus(std::vector<Message>& messages, const StatusBar& status);

// Pads a column of the readable report to `width` characters (UTF-8
// continuation bytes do not count); at least one blank follows the text.
std::string padToWidth(const std::string& text, std::size_t width);

} // namespace hpc::cli
