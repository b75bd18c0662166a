// Number formatting, text-to-number conversions and checked arithmetic with the
// runtime behaviour the displayed results depend on.

#include <gtest/gtest.h>

#include <clocale>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "runtime/Checked.h"
#include "runtime/Convert.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    char separator;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " as \"" << c.pattern << "\" with '" << c.separator << "'";
}

class FormatPattern : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatPattern, MatchesRuntimeText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(runtime::format(c.value, c.pattern, c.separator), c.expected) << c.value << " with " << c.pattern;
}

// The cases are grouped by what they show. Rounding is half away from zero on the 15-digit form,
// so 2.675, stored just below 2.675, reads 2.67500000000000 and gives "2.68". A '#' integer
// placeholder prints nothing for a zero part: 0.4 with "###" is "", but 0.5 rounds to "1".
// Trailing '#' decimals drop their zeros while the separator stays, so 20 with "0.##" is "20.".
INSTANTIATE_TEST_SUITE_P(RuntimeFormat, FormatPattern,
                         ::testing::Values(
                             // Half away from zero on the 15-digit value, not on the binary one.
                             FormatCase{2.675, "0.00", '.', "2.68"}, FormatCase{1.005, "0.00", '.', "1.01"},
                             FormatCase{430.5, "##0", '.', "431"}, FormatCase{3628.5, "###", '.', "3629"},
                             FormatCase{-2.5, "0", '.', "-3"}, FormatCase{0.125, "0.00", ',', "0,13"},
                             // Digit placeholders.
                             FormatCase{0.5, "##0.00", '.', "0.50"}, FormatCase{0.4, "###", '.', ""},
                             FormatCase{0.5, "###", '.', "1"}, FormatCase{20, "0.##", '.', "20."},
                             FormatCase{20, "0.##", ',', "20,"}, FormatCase{20.5, "0.##", ',', "20,5"},
                             FormatCase{1.5, "##.0", ',', "1,5"}, FormatCase{0.5, "##.0", '.', ".5"},
                             FormatCase{1.5, "0.#0", ',', "1,50"}, FormatCase{2, "0.#0", '.', "2.00"},
                             FormatCase{0.12345, "0.###0", '.', "0.1235"}, FormatCase{0.1, "0.####", '.', "0.1"},
                             FormatCase{0.75, "#0.00", ',', "0,75"}, FormatCase{0.9, "#0.00", '.', "0.90"},
                             FormatCase{3518.58, "###", '.', "3519"}, FormatCase{1.23456, "#0.000", '.', "1.235"},
                             // The domain-file example values.
                             FormatCase{1500, "##0.00", ',', "1500,00"}, FormatCase{339.0876, "##0.00", ',', "339,09"},
                             FormatCase{-518.58, "##0.00", '.', "-518.58"},
                             FormatCase{123456789.125, "##0.00", '.', "123456789.13"},
                             // Signs: a negative value rounding to zero keeps its sign, an exact zero does not.
                             FormatCase{-0.001, "0.00", '.', "-0.00"}, FormatCase{-0.0, "0.00", '.', "0.00"},
                             FormatCase{0.0, "##0.00", ',', "0,00"}, FormatCase{-2.1, "##0.00", ',', "-2,10"},
                             // The separator alone: how the program finds the user's separator.
                             FormatCase{0.0, ".#", ',', ","}, FormatCase{0.0, ".#", '.', "."},
                             // Carries into a new leading digit.
                             FormatCase{9.995, "0.00", '.', "10.00"}, FormatCase{999.5, "##0", '.', "1000"},
                             FormatCase{0.0004, "0.00", '.', "0.00"}, FormatCase{0.005, "0.00", '.', "0.01"},
                             FormatCase{1e20, "0", '.', "100000000000000000000"}));

TEST(RuntimeFormat, RejectsPatternsWithOtherCharacters)
{
    // The '%' makes format throw std::invalid_argument, because the expected results only ever
    // show '0', '#' and '.' in a pattern.
    EXPECT_THROW(runtime::format(1.0, "0.00%", '.'), std::invalid_argument);
}

// A field of the domain files: blanks in front of a short text, the last
// characters of a long one; on both the exact and the 15-digit path (1.005 and
// 2.675 are stored just below their halves and round up on their 15 digits).
TEST(RuntimeFormat, RightAlignedFieldPadsOrCutsOnTheLeft)
{
    // The value and the exact 12-character field expected after the "|" marker.
    const struct {
        double value;
        const char* field;
    } cases[] = {{0.0, "        0,00"},         {-0.0, "        0,00"},           {-0.001, "       -0,00"},
                 {1.005, "        1,01"},       {2.675, "        2,68"},          {-518.575, "     -518,58"},
                 {123456789.5, "123456789,50"}, {1234567890.125, "234567890,13"}, {-1e15, "000000000,00"},
                 {1e300, "000000000,00"}};
    // Each case pads to 12 characters with blanks on the left or keeps the rightmost 12. For
    // example, 1234567890.125 gives "1234567890,13" (13 characters) and loses its leading '1'.
    for (const auto& c : cases) {
        // The leading "|" checks that appendFormatInField appends to the string rather than
        // replacing it.
        std::string out = "|";
        runtime::appendFormatInField(out, c.value, runtime::parsePattern("##0.00"), 12, ',');
        EXPECT_EQ(out, std::string("|") + c.field) << c.value;
    }
}

// toText keeps 15 significant digits and drops trailing zeros, switching to the E form for very
// small or very large magnitudes. 0.00001 becomes "1E-05" and 1.23456789012345678e17 becomes
// "1.23456789012346E+17". 0.1 + 0.2 is 0.30000000000000004 in binary, and it reads "0.3" at 15
// digits.
TEST(RuntimeFormat, DefaultConversionUsesFifteenDigitsAndTheUserSeparator)
{
    const struct {
        double value;
        char sep;
        const char* expected;
    } cases[] = {{1.35, ',', "1,35"},
                 {8.5, ',', "8,5"},
                 {8.5, '.', "8.5"},
                 {1000, '.', "1000"},
                 {-0.25, ',', "-0,25"},
                 {0.0001, '.', "0.0001"},
                 {0.00001, '.', "1E-05"},
                 {123456789012345678.0, '.', "1.23456789012346E+17"},
                 {1.0 / 3.0, '.', "0.333333333333333"},
                 {0.1 + 0.2, '.', "0.3"},
                 {0.0, ',', "0"},
                 {299.9, ',', "299,9"}};
    for (const auto& c : cases) EXPECT_EQ(runtime::toText(c.value, c.sep), c.expected) << c.value;
}

// val reads only as far as a number goes and returns 0 where none starts. It skips blanks inside
// the digits ("  1 2 3" is 123) and stops at ','. An exponent mark with no digits ("1e") is
// ignored.
TEST(RuntimeConvert, ValReadsTheNumberAtTheStartAndNeverFails)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"", 0},    {"abc", 0},     {"12abc", 12}, {"  1 2 3", 123}, {"\t-4.5", -4.5},
                 {"3,5", 3}, {"1.2.3", 1.2}, {"1e3", 1000}, {"2E-1x", 0.2},   {"1e", 1},
                 {"+7", 7},  {".5", 0.5},    {"-", 0}};
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so these cases check what is read,
    // not the exact bits.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(runtime::val(c.text), c.expected) << '"' << c.text << '"';
}

// With ',' as the separator, a '.' is passed over as a grouping mark: "1.000,5" is 1000.5. The
// reverse also holds, so "2,5" with '.' is 25.
TEST(RuntimeConvert, LocaleAwareConversionFollowsTheUserSeparator)
{
    const struct {
        const char* text;
        char sep;
        double expected;
    } cases[] = {{"2,5", ',', 2.5},     {"2.5", '.', 2.5},        {" 25 ", ',', 25},
                 {"-3,25", ',', -3.25}, {"1.000,5", ',', 1000.5}, {"1,000.5", '.', 1000.5},
                 {"2,5", '.', 25},      {"1,5e2", ',', 150},      {",5", ',', 0.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(runtime::toDouble(c.text, c.sep), c.expected) << '"' << c.text << '"';
}

// Texts of up to 15 digits are converted without strtod; the double must be the
// one strtod gives, to the bit (signed zeros included), for the edge shapes and
// for random decimals of every length and point position, on both sides of 15
// digits.
TEST(RuntimeConvert, ShortDecimalsConvertToTheDoubleStrtodGives)
{
    // memcmp compares the bits, so -0 against +0 counts as a difference. An ASSERT inside the
    // lambda leaves only the lambda, and the loop goes on to the next text.
    const auto expectAsStrtod = [](const std::string& text) {
        const double expected = std::strtod(text.c_str(), nullptr);
        const double got = runtime::toDouble(text, '.');
        ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << '"' << text << '"';
    };
    // The texts cover the boundary lengths. "999999999999999" has 15 digits and "9999999999999999"
    // has 16. 9007199254740993 is 2^53 + 1, exactly halfway between two doubles, so it checks the
    // tie on the strtod side.
    for (const char* text : {"0",
                             "-0",
                             "+0",
                             "-0.0",
                             "0.000",
                             "5.",
                             ".5",
                             "-.5",
                             "007",
                             "999999999999999",
                             "-999999999999999",
                             "9999999999999999",
                             "0.1",
                             "0.3",
                             "123456789012.345",
                             "1.00000000000001",
                             "0.000000000000001",
                             "0.0000000000000001",
                             "4503599627370497",
                             "9007199254740993"})
        expectAsStrtod(text);
    // A fixed seed makes any failing text repeat on every run.
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 300000; ++i) {
        // Lengths run from 1 to 18 digits, so texts fall on both sides of the 15-digit limit.
        const int length = 1 + static_cast<int>(random() % 18);
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int d = 0; d < length; ++d) text.push_back(static_cast<char>('0' + random() % 10));
        // Four texts in five get a point, inserted 0 to length places from the end, so both "5."
        // and ".5" shapes occur.
        if (random() % 5 != 0) text.insert(text.size() - random() % (static_cast<unsigned>(length) + 1), 1, '.');
        expectAsStrtod(text);
    }
}

// Beyond the range of a double, as strtod: too small gives a zero of the
// number's sign, too large overflows.
TEST(RuntimeConvert, NumbersOutOfRangeUnderflowToZeroOrOverflow)
{
    for (const char* text : {"1e-400", "-1e-400", "0.0000000000000000000001e-390", "123456789012345678e-420"}) {
        const double got = runtime::toDouble(text, '.');
        EXPECT_EQ(got, 0.0) << text;
        // "-1e-400" must come out as -0, not +0.
        EXPECT_EQ(std::signbit(got), text[0] == '-') << text;
    }
    // Mantissa digits count toward the magnitude: "0.00000000000000000001e330" is 1e310, which is
    // past the largest double.
    for (const char* text : {"1e400", "-1e309", "1234567890123456789e300", "0.00000000000000000001e330"})
        EXPECT_THROW(runtime::toDouble(text, '.'), runtime::RuntimeError) << text;
    // Even the never-failing val raises a RuntimeError on overflow, while an equally huge negative
    // exponent just gives 0.
    EXPECT_THROW(runtime::val("1e99999999999999999999"), runtime::RuntimeError);
    EXPECT_EQ(runtime::val("1e-99999999999999999999"), 0.0);
}

// The C library's numeric locale is the desktop's once the windows start; a
// number of more digits than the short path takes must still read its point.
TEST(RuntimeConvert, ConversionIgnoresTheCLibraryLocale)
{
    // The name is copied into a std::string because the next setlocale call may overwrite the
    // buffer it returned.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "it_IT.UTF-8")) GTEST_SKIP() << "it_IT.UTF-8 is not installed";
    const double long_ = runtime::toDouble("0.12345678901234567", '.');
    const double typed = runtime::toDouble("1234,56789012345678", ',');
    const double withExponent = runtime::val("2.5e3");
    // The locale is restored before any EXPECT, so a failure cannot leave the rest of the suite in
    // the Italian locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    // These texts have more than 15 significant digits. In it_IT the C library's decimal mark is
    // ',', so a conversion that followed the C locale would stop at the '.'.
    EXPECT_EQ(long_, 0.12345678901234567);
    EXPECT_EQ(typed, 1234.56789012345678);
    EXPECT_EQ(withExponent, 2500);
}

TEST(RuntimeConvert, MalformedTextIsATypeMismatch)
{
    for (const char* text : {"", "   ", "abc", "2,5x", "2,5,1", "--1", "1e", ","}) {
        try {
            runtime::toDouble(text, ',');
            // The line runs only when no exception was thrown, so any text that converts is
            // reported as a failure.
            ADD_FAILURE() << '"' << text << "\" converted";
        } catch (const runtime::RuntimeError& e) {
            EXPECT_EQ(e.number(), runtime::TypeMismatch) << text;
            EXPECT_EQ(e.description(), "Type mismatch");
        }
    }
}

// The conversions round half to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 32767.5 rounds
// to 32768, past what toInteger accepts, so it throws. intFloor goes toward minus infinity (-3)
// and fix toward zero (-2).
TEST(RuntimeChecked, IntegerConversionsRoundHalfToEvenAndOverflow)
{
    EXPECT_EQ(runtime::toLong(2.5), 2);
    EXPECT_EQ(runtime::toLong(3.5), 4);
    EXPECT_EQ(runtime::toLong(-2.5), -2);
    EXPECT_EQ(runtime::toLong(69.5), 70);
    EXPECT_EQ(runtime::toInteger(32767.4), 32767);
    EXPECT_THROW(runtime::toInteger(32767.5), runtime::RuntimeError);
    EXPECT_THROW(runtime::toLong(3e9), runtime::RuntimeError);
    EXPECT_EQ(runtime::intFloor(-2.5), -3);
    EXPECT_EQ(runtime::fix(-2.5), -2);
}

TEST(RuntimeChecked, RunTimeErrorsCarryTheirNumbersAndTexts)
{
    // A call that throws nothing yields the pair (0, ""), so the comparison fails with a readable
    // mismatch instead of passing.
    const auto errorOf = [](auto call) {
        try {
            call();
        } catch (const runtime::RuntimeError& e) {
            return std::make_pair(e.number(), e.description());
        }
        return std::make_pair(0, std::string());
    };
    using P = std::pair<int, std::string>;
    // 1/0 is error 11, but 0/0 is reported as error 6, Overflow. A quotient past the largest
    // double is also error 6.
    EXPECT_EQ(errorOf([] { runtime::div(1.0, 0.0); }), (P{11, "Division by zero"}));
    EXPECT_EQ(errorOf([] { runtime::div(0.0, 0.0); }), (P{6, "Overflow"}));
    EXPECT_EQ(errorOf([] { runtime::div(1e308, 1e-308); }), (P{6, "Overflow"}));
    // A negative base is accepted only with a whole exponent, as the power(-8, 2) = 64 case below
    // shows. 1/3 is not whole, so this call is error 5.
    EXPECT_EQ(errorOf([] { runtime::power(-8.0, 1.0 / 3.0); }), (P{5, "Invalid procedure call or argument"}));
    EXPECT_EQ(errorOf([] { runtime::sqrt(-1.0); }), (P{5, "Invalid procedure call or argument"}));
    // 50000 * 50000 = 2.5e9, which exceeds the 32-bit maximum of 2147483647. 300 * 500 = 150000
    // fits.
    EXPECT_EQ(errorOf([] { runtime::mul32(50000, 50000); }), (P{6, "Overflow"}));
    EXPECT_EQ(errorOf([] { runtime::add32(std::numeric_limits<std::int32_t>::max(), 1); }), (P{6, "Overflow"}));
    EXPECT_EQ(errorOf([] { runtime::finite(std::nan("")); }), (P{6, "Overflow"}));
    EXPECT_EQ(runtime::power(-8.0, 2.0), 64.0);
    EXPECT_EQ(runtime::mul32(300, 500), 150000);
}

} // namespace
