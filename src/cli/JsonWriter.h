#pragma once
// A JSON line written as it goes, byte for byte what nlohmann::json's compact
// dump of the same values gives (numbers by its shortest round-trip digits,
// strings escaped the same way, invalid UTF-8 replaced), without building a
// tree first: one project's report costs one string and no tree.

#include <cstdint>
#include <string>
#include <string_view>

namespace hpc::cli {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }

    // The name of the next member of the current object.
    JsonWriter& key(std::string_view name);
    // A key as key() writes it ("\"b\":"), for keys written again and again.
    static std::string keyText(std::string_view name);
    JsonWriter& writtenKey(std::string_view written);

    JsonWriter& value(double number); // null when not finite, as the dump writes it
    JsonWriter& value(std::int32_t number);
    JsonWriter& value(bool flag);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& null();
    // A number written with two decimals and `separator` ("-518,58", leading
    // zeros allowed) as value() writes the double nearest to it ("-518.58",
    // "0.5", "12.0", "-0.0"), without converting it. Writes nothing and returns
    // false for any other text, and past kMaxHundredths, up to which the
    // equality with value() is checked value by value.
    bool hundredths(std::string_view text, char separator);
    static constexpr std::uint64_t kMaxHundredths = 1'000'000'000;
    // The number of `units` hundredths, negative when told, as hundredths()
    // writes its two-decimal text ("-0.0" for no units, negative); units below
    // kMaxHundredths.
    JsonWriter& hundredthsValue(bool negative, std::uint64_t units);
    // An array of two such numbers, "[-518.58,12.5]", written at once.
    JsonWriter& hundredthsPair(bool negativeFirst, std::uint64_t first, bool negativeSecond, std::uint64_t second);
    // A value already written as compact JSON (by nlohmann::json's dump).
    JsonWriter& raw(std::string_view json);

private:
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    void separate(); // the comma before every element but the first
    void appendString(std::string_view text);

    std::string& out_;
    bool first_ = true; // no element yet in the current object or array
    bool afterKey_ = false;
};

} // namespace hpc::cli
