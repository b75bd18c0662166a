#pragma once
// JSON pieces shared by the per-module batch reports.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/CParametri.h"
#include "shell/FormState.h"
#include "shell/Ui.h"

namespace hpc::cli {

// Every record field by its name, as a number.
nlohmann::ordered_json recordJson(const CParametri& record);

// [{"kind":"warning"|"error"|"status"|"question"|"info","title":...,"text":...}]
nlohmann::ordered_json messagesJson(const std::vector<Message>& messages);

// {"passed":bool,"box":"txInt(4)"|null}
nlohmann::ordered_json checkJson(bool passed, const std::string& failedBox);

const char* messageKindName(MessageKind kind);

// A message for the status-bar caption, when it holds one.
void appendStatus(std::vector<Message>& messages, const StatusBar& status);

// One JSON object on one line, ended by a line feed; invalid UTF-8 in a text
// (a byte of a project file shown back) is replaced rather than thrown on.
std::string jsonLine(const nlohmann::ordered_json& j);

// Pads a column of the readable report to `width` characters (UTF-8
// continuation bytes do not count); at least one blank follows the text.
std::string padToWidth(const std::string& text, std::size_t width);

} // namespace hpc::cli
