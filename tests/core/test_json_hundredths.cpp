// Two-decimal numbers written into the JSON line straight from their text: the
// same bytes as the double nearest to the text written by its shortest digits,
// for every hundredth below a million and random ones up to the limit.
// HPC_JSON_HUNDREDTHS_EXHAUSTIVE sets how many hundredths are checked one by
// one (the whole range, 1e9, for a thorough run outside the suite).

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/JsonWriter.h"

namespace {

using hpc::cli::JsonWriter;

std::string viaHundredths(std::string_view text, char separator)
{
    std::string out;
    JsonWriter json(out);
    json.beginArray();
    if (!json.hundredths(text, separator)) out += "refused";
    json.endArray();
    return out;
}

// The text read as the double nearest to it, then written as a number.
std::string viaDouble(std::string_view text)
{
    std::string plain(text);
    plain[plain.size() - 3] = '.';
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    std::string out;
    JsonWriter(out).beginArray().value(value).endArray();
    return out;
}

// "-1234,05" for -123405 hundredths.
std::string hundredthsText(std::uint64_t units, bool negative, char separator)
{
    std::string digits = std::to_string(units);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, 1, separator);
    return negative ? "-" + digits : digits;
}

void expectSameAsDouble(std::uint64_t units)
{
    for (const char separator : {',', '.'})
        for (const bool negative : {false, true}) {
            const std::string text = hundredthsText(units, negative, separator);
            ASSERT_EQ(viaHundredths(text, separator), viaDouble(text)) << text;
        }
}

std::uint64_t exhaustiveCount()
{
    const char* count = std::getenv("HPC_JSON_HUNDREDTHS_EXHAUSTIVE");
    return count ? std::strtoull(count, nullptr, 10) : 1'000'000;
}

TEST(JsonHundredths, EveryHundredthBelowTheCountWritesAsItsDouble)
{
    const std::uint64_t count = std::min(exhaustiveCount(), JsonWriter::kMaxHundredths);
    for (std::uint64_t units = 0; units < count; ++units) expectSameAsDouble(units);
    RecordProperty("hundredths", std::to_string(count));
}

TEST(JsonHundredths, RandomHundredthsUpToTheLimitWriteAsTheirDouble)
{
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::uint64_t> units(0, JsonWriter::kMaxHundredths - 1);
    for (int i = 0; i < 200000; ++i) expectSameAsDouble(units(random));
    for (const std::uint64_t edge :
         {JsonWriter::kMaxHundredths - 1, JsonWriter::kMaxHundredths - 100, std::uint64_t{100}})
        expectSameAsDouble(edge);
}

TEST(JsonHundredths, OtherTextsAreLeftToTheConversion)
{
    const struct {
        const char* text;
        char separator;
        const char* written;
        // clang-format off
    } cases[] = {
        {"0012,50", ',', "[12.5]"},         // leading zeros, as a field cut on the left keeps them
        {"-0,00", ',', "[-0.0]"},           // a negative value shown as zero keeps its sign
        {"7.00", '.', "[7.0]"},
        {"9999999,99", ',', "[9999999.99]"},
        {"10000000,00", ',', "[refused]"}, // past the checked range
        {"1,5", ',', "[refused]"},
        {"1,234", ',', "[refused]"},
        {"12", ',', "[refused]"},
        {",12", ',', "[refused]"},
        {"-,12", ',', "[refused]"},
        {"1.25", ',', "[refused]"},          // the other separator
        {"--1,25", ',', "[refused]"},
        {"1 2,50", ',', "[refused]"},
        {"1E5,00", ',', "[refused]"},
        {"", ',', "[refused]"},
        {"-", ',', "[refused]"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(viaHundredths(c.text, c.separator), c.written) << c.text;
}

// Hundredths given as a number write as their two-decimal text does, alone and
// as a row of two: every count below 20,000, random ones up to the limit, both
// signs (a negative zero as "-0,00" shows it).
TEST(JsonHundredths, NumbersWriteAsTheirTexts)
{
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::uint64_t> anyUnits(0, JsonWriter::kMaxHundredths - 1);
    for (std::uint64_t i = 0; i < 60000; ++i) {
        const std::uint64_t units = i < 20000 ? i : anyUnits(random);
        const bool negative = i % 2 == 1;
        const std::string text = hundredthsText(units, negative, ',');
        std::string out;
        JsonWriter(out).beginArray().hundredthsValue(negative, units).endArray();
        ASSERT_EQ(out, viaHundredths(text, ',')) << text;
        std::string row, expected;
        JsonWriter(row).beginArray().hundredthsPair(negative, units, !negative, i).endArray();
        JsonWriter(expected)
            .beginArray()
            .beginArray()
            .hundredthsValue(negative, units)
            .hundredthsValue(!negative, i)
            .endArray()
            .endArray();
        ASSERT_EQ(row, expected) << text;
    }
}

// Whole numbers are written without the library's digit search: the bytes
// must be the library's, signed zero and the edges of the shortcut included.
TEST(JsonNumbers, WholeNumbersWriteAsTheLibraryWritesThem)
{
    const auto expectAsLibrary = [](double value) {
        std::string out;
        JsonWriter(out).beginArray().value(value).endArray();
        const std::string library = nlohmann::json(value).dump();
        ASSERT_EQ(out.substr(1, out.size() - 2), library) << value;
    };
    for (double value : {0.0,
                         -0.0,
                         1.0,
                         -1.0,
                         300.0,
                         1e14,
                         999999999999999.0,
                         -999999999999999.0,
                         1e15,
                         -1e15,
                         1e15 + 2,
                         4503599627370496.0,
                         9007199254740992.0,
                         1e16,
                         1e22,
                         123456789.0,
                         0.5,
                         -0.5,
                         999999999999999.5,
                         1e-300})
        expectAsLibrary(value);
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 200000; ++i) {
        const double whole = static_cast<double>(random() % 2'000'000'000'000'000ULL) - 1e15;
        expectAsLibrary(std::trunc(whole / std::pow(10.0, static_cast<double>(random() % 16))));
    }
}

} // namespace
