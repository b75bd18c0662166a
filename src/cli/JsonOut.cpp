#include "JsonOut.h"

namespace hpc::cli {

nlohmann::ordered_json recordJson(const CParametri& record)
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    forEachField(record, [&j](const char* name, double value) { j[name] = value; });
    return j;
}

const char* messageKindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return "warning";
    case MessageKind::Error: return "error";
    case MessageKind::Question: return "question";
    case MessageKind::Status: return "status";
    case MessageKind::Info: return "info";
    }
    return "info";
}

nlohmann::ordered_json messagesJson(const std::vector<Message>& messages)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Message& m : messages)
        list.push_back({{"kind", messageKindName(m.kind)}, {"title", m.title}, {"text", m.text}});
    return list;
}

nlohmann::ordered_json checkJson(bool passed, const std::string& failedBox)
{
    nlohmann::ordered_json j;
    j["passed"] = passed;
    j["box"] = failedBox.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(failedBox);
    return j;
}

void appendStatus(std::vector<Message>& messages, const StatusBar& status)
{
    if (!status.caption.empty())
        messages.push_back({MessageKind::Status, "", status.caption});
}

} // namespace hpc::cli
