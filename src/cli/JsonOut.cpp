#include "cli/JsonOut.h"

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
    if (!status.caption.empty()) messages.push_back({MessageKind::Status, "", status.caption});
}

std::string jsonLine(const nlohmann::ordered_json& j)
{
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string padToWidth(const std::string& text, std::size_t width)
{
    std::size_t characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

} // namespace hpc::cli
