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

} // namespace hpc::cli
