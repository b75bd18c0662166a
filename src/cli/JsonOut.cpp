/*
 * Writes the report pieces that every module shares: the record fields, the message list and the
 * input-check object as JSON, plus the status-bar caption as a message and column padding for the
 * readable report. The record's keys are written once and then reused. writeRecord walks the
 * fields in the same forEachField order as recordKeys, so the nth value takes the nth written key.
 */
#include "cli/JsonOut.h"

namespace hpc::cli {

namespace {

// The record's keys as the JSON line writes them, made once: the field names
// are the same for every project.
const std::vector<std::string>& recordKeys()
{
    // A default SectionRecord is used only to walk the field names; the values it passes are
    // ignored.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> written;
        forEachField(SectionRecord{}, [&](const char* name, double) { written.push_back(JsonWriter::keyText(name)); });
        return written;
    }();
    return keys;
}

} // namespace

void writeRecord(JsonWriter& json, const SectionRecord& record)
{
    const std::vector<std::string>& keys = recordKeys();
    std::size_t field = 0;
    json.beginObject();
    // field counts the values in the order forEachField gives them, so this order must match the
    // one in recordKeys, or keys and values would shift apart.
    forEachField(record, [&](const char*, double value) { json.writtenKey(keys[field++]).value(value); });
    json.endObject();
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
    // Reached only for a value outside the five listed kinds.
    return "info";
}

void writeMessages(JsonWriter& json, const std::vector<Message>& messages)
{
    json.beginArray();
    for (const Message& m : messages)
        json.beginObject()
            .key("kind")
            .value(messageKindName(m.kind))
            .key("title")
            .value(m.title)
            .key("text")
            .value(m.text)
            .endObject();
    json.endArray();
}

void writeCheck(JsonWriter& json, const std::optional<BoxRef>& failedBox)
{
    // When no box failed, "box" is written as JSON null rather than an empty string.
    json.beginObject().key("passed").value(!failedBox).key("box");
    if (failedBox)
        json.value(failedBox->name());
    else
        json.null();
    json.endObject();
}

void appendStatus(std::vector<Message>& messages, const StatusBar& status)
{
    // An empty caption adds nothing, so a blank status bar never appears as a message.
    if (!status.caption.empty()) messages.push_back({MessageKind::Status, "", status.caption});
}

std::string padToWidth(const std::string& text, std::size_t width)
{
    std::size_t characters = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so the two bytes of "é"
    // count as one character.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    // Text at or past the width still gets one blank: with width 5, "fcd" becomes "fcd  " and
    // "abcdef" becomes "abcdef ".
    return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

} // namespace hpc::cli
