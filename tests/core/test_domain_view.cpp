// What the interaction-domain viewer computes: the 205-row domain files read
// back, the safety factor of a design point against a domain polygon, and the
// chart's scales, ticks and curves.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AnalysisFixtures.h"
#include "BeamColumnFixture.h"
#include "TestFiles.h"
#include "interaction/DomainChart.h"
#include "interaction/DomainLock.h"
#include "interaction/DomainViewTexts.h"
#include "runtime/RuntimeError.h"
#include "support/LensDomain.h"

namespace hpc {
namespace {

using testing::freshFolder;
using testing::lensDomain;
using testing::writeBytes;

// The suite and test names together give each test its own folder under freshFolder.
std::string testFolderName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "-" + info->name();
}

// Runs the existing-section analysis of the fixture record as a column and returns the domain it
// produced. value() throws std::bad_optional_access if the analysis left no domain.
DomainTable workedExistingDomain()
{
    SectionRecord p = beamcolumn::fixtures::existingRecord(1000);
    beamcolumn::ExistingSectionEvents events;
    beamcolumn::analyseExistingSection(p, beamcolumn::MemberType::Column, beamcolumn::fixtures::kGammaSteelShear,
                                       events);
    return events.domain.value();
}

// Each row becomes one domainLine ended by CR LF. The tests below cut these bytes in steps of 26,
// two 12-character fields plus the line end.
std::string fileOf(const DomainTable& table, char separator)
{
    std::string bytes;
    for (const DomainPoint& p : table) bytes += domainLine(p, separator) + "\r\n";
    return bytes;
}

// ---- Reading the files ------------------------------------------------------

TEST(DomainTableReading, BothSeparatorsReadBackWhatWasWritten)
{
    // Both separators are written to the same SdF.txt and read back. Since fields hold hundredths,
    // the tolerance is half a hundredth.
    const auto folder = freshFolder(testFolderName());
    const DomainTable table = lensDomain(-518.58, 4268.58, 339.09);
    for (const char separator : {',', '.'}) {
        writeDomainFile(folder / "SdF.txt", table, separator);
        const DomainTable read = readDomainTable(folder / "SdF.txt", separator);
        for (std::size_t row = 0; row < table.size(); ++row) {
            EXPECT_NEAR(read[row].N_kN, table[row].N_kN, 0.005) << separator << " row " << row + 1;
            EXPECT_NEAR(read[row].M_kNm, table[row].M_kNm, 0.005) << separator << " row " << row + 1;
        }
    }
}

// The hundredths of a field found without writing it are those its text shows,
// sign included; where they are not found, the text is all there is. Values of
// every size, both signs, near the halves of a hundredth and past the field.
TEST(DomainFields, HundredthsFoundWithoutTheTextAreThoseItShows)
{
    // A fixed seed makes the 200000 random values the same on every run.
    std::mt19937_64 random(20261213);
    // Magnitudes run from 10^-4 to 10^10, well past what a field can hold.
    std::uniform_real_distribution<double> exponent(-4.0, 10.0);
    // Hand-picked values: signed zero, values that sit on a half hundredth in decimal, the largest
    // values a field can show on either side of rounding, and values far too large for a field.
    std::vector<double> values = {0.0,      -0.0,        -0.001,      0.005,       1.005, 2.675,
                                  -518.575, 9999999.994, 9999999.995, -9999999.99, 1e13,  1e300};
    for (int i = 0; i < 200000; ++i) {
        const double magnitude = std::pow(10.0, exponent(random));
        // Every third value is moved onto a half hundredth. For example, 3.14159 becomes (314 +
        // 0.5) / 100 = 3.145.
        const double v = i % 3 == 2 ? (std::floor(magnitude * 100) + 0.5) / 100 : magnitude; // halves, too
        values.push_back(i % 2 ? -v : v);
    }
    std::size_t found = 0;
    for (const double value : values)
        for (const char separator : {',', '.'}) {
            // fieldHundredths finds the hundredths without formatting. When it finds none, the
            // formatted text is all there is and nothing is checked.
            const std::string field = domainFieldText(value, separator);
            const std::optional<FieldHundredths> shown = fieldHundredths(value);
            if (!shown) continue;
            ++found;
            // Rebuilds the text from the hundredths. The digits are padded to at least three so
            // that 5 becomes "005" and then "0,05", and 51858 becomes "518,58".
            std::string digits = std::to_string(shown->hundredths);
            if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
            digits.insert(digits.size() - 2, 1, separator);
            ASSERT_EQ((shown->negative ? "-" : "") + digits, field) << value;
        }
    // found counts value and separator pairs, so exceeding values.size() means more than half of
    // all pairs were found.
    EXPECT_GT(found, values.size()); // most values, in both separators
}

TEST(DomainTableReading, ExtraLinesAreIgnoredAndAnEmptyFieldIsZero)
{
    const auto folder = freshFolder(testFolderName());
    std::string bytes = fileOf(lensDomain(-100, 300, 50), ',');
    // Overwrites row 1's two fields, the first 24 characters, with a blank N field and an M of
    // 12,50.
    bytes.replace(0, 24, std::string(12, ' ') + "       12,50"); // row 1: N blank
    // A row beyond the table's rows is appended; the reader must not take it.
    writeBytes(folder / "SdF.txt", bytes + "     1,00     2,00\r\n");
    const DomainTable read = readDomainTable(folder / "SdF.txt", ',');
    EXPECT_EQ(read[0].N_kN, 0);
    EXPECT_EQ(read[0].M_kNm, 12.5);
}

TEST(DomainTableReading, FaultyFilesRaiseTheRuntimeErrors)
{
    // The CSV-style file has 205 rows. The cases below drop its last row, leave it empty, or put
    // an unreadable field in row 1 or row 8.
    const std::string good = fileOf(lensDomain(-100, 300, 50), ',');
    // Each case holds a label, the file's bytes, and the runtime error number expected.
    struct Case {
        const char* name;
        std::string bytes;
        int error;
    };
    // clang-format off
    const Case cases[] = {
        {"204 lines", good.substr(0, good.size() - 26), runtime::InputPastEndOfFile},
        {"empty file", "", runtime::InputPastEndOfFile},
        {"letters in a field", "        abc        1,00\r\n" + good.substr(26), runtime::TypeMismatch},
        {"point where the comma is expected", good.substr(0, 26 * 7) + "      100.5.0        1,00\r\n" + good.substr(26 * 8),
         runtime::TypeMismatch},
    };
    // clang-format on
    const auto folder = freshFolder(testFolderName());
    // Each case overwrites SdF.txt. The read must throw RuntimeError with the expected number;
    // returning normally counts as a failure.
    for (const Case& c : cases) {
        writeBytes(folder / "SdF.txt", c.bytes);
        try {
            readDomainTable(folder / "SdF.txt", ',');
            ADD_FAILURE() << c.name << ": no error";
        } catch (const runtime::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.name;
        }
    }
}

// ---- Deleting the files -------------------------------------------------------

// Every spelling of both names goes; a folder bearing one of the names stops the
// deletion with "Path/File access error" naming that file, after the files of
// the names before it are gone, before those after it are touched.
TEST(DomainFileDeletion, EverySpellingGoesAndAFolderOfThatNameIsNamed)
{
    // The fields are: the files created, a folder created under one of the names spelled another
    // way (or none), the entries expected to survive, and the canonical name the error must give
    // (or none). In the third case SdP.txt is removed even though the folder sdp.TXT raises the
    // error.
    const struct {
        const char* name;
        std::vector<const char*> files;
        const char* folderEntry; // a folder in the way, or none
        std::vector<const char*> left;
        const char* namedInError;
        // clang-format off
    } cases[] = {
        {"both spellings of both names", {"SdF.txt", "sdf.txt", "SDP.TXT", "SdP.txt", "other.txt"}, nullptr,
         {"other.txt"}, nullptr},
        {"folder in the way of the first name", {"sdp.txt"}, "SDF.TXT", {"SDF.TXT", "sdp.txt"}, "SdF.txt"},
        {"folder in the way of the second name", {"sdf.txt", "SdP.txt"}, "sdp.TXT", {"sdp.TXT"}, "SdP.txt"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const auto folder = freshFolder(testFolderName());
        for (const char* file : c.files) testing::writeBytes(folder / file, "x");
        // The folder takes a spelling that differs from the canonical one, so the error's name
        // shows that the match ignores case.
        if (c.folderEntry) std::filesystem::create_directory(folder / c.folderEntry);
        try {
            deleteDomainFiles(folder);
            EXPECT_EQ(c.namedInError, nullptr) << c.name << ": no error";
        } catch (const runtime::RuntimeError& e) {
            ASSERT_NE(c.namedInError, nullptr) << c.name << ": " << e.description();
            EXPECT_EQ(e.number(), runtime::PathFileAccessError) << c.name;
            // The description is the runtime error's standard text, then ": ", then the full path
            // with the canonical spelling, not the folder's own spelling.
            EXPECT_EQ(e.description(), runtime::RuntimeError(runtime::PathFileAccessError).description() + ": " +
                                           (folder / c.namedInError).string())
                << c.name;
        }
        // directory_iterator gives entries in no set order, so both lists are sorted before
        // comparing.
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename());
        std::sort(left.begin(), left.end());
        std::vector<std::string> expected(c.left.begin(), c.left.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left, expected) << c.name;
    }
}

TEST(DomainFolderLock, ALockFileThatIsNotARegularFileIsRefusedNamingIt)
{
    const auto folder = freshFolder(testFolderName());
    // This file is the target of the first symbolic link.
    testing::writeBytes(folder / "elsewhere", "");
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        // clang-format off
    } cases[] = {
        {"symbolic link", [&](const auto& lock) { std::filesystem::create_symlink(folder / "elsewhere", lock); }},
        {"dangling symbolic link", [&](const auto& lock) { std::filesystem::create_symlink(folder / "gone", lock); }},
        {"folder", [](const auto& lock) { std::filesystem::create_directory(lock); }},
        {"pipe", [](const auto& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    // clang-format on
    for (const auto& c : cases) {
        const auto lock = folder / kDomainLockFile;
        // Whatever the previous case left under the lock name is removed first, so each case tests
        // only its own kind of entry.
        std::filesystem::remove_all(lock);
        c.make(lock);
        // Both shared and exclusive locking must refuse, naming the lock path.
        for (const auto mode : {DomainFolderLock::Shared, DomainFolderLock::Exclusive}) {
            try {
                DomainFolderLock held(folder, mode);
                ADD_FAILURE() << c.name << ": locked";
            } catch (const runtime::RuntimeError& e) {
                EXPECT_NE(e.description().find(lock.string() + " is not a regular file"), std::string::npos)
                    << c.name << ": " << e.description();
            }
        }
    }
    std::filesystem::remove_all(folder / kDomainLockFile);
    // Once the entry is gone, an exclusive lock is held. The temporary is destroyed at the end of
    // the statement.
    EXPECT_TRUE(DomainFolderLock(folder, DomainFolderLock::Exclusive).held());
}

TEST(DomainFolderLock, TheNextWriterRemovesTheTemporaryFilesOfAKilledOne)
{
    const auto folder = freshFolder(testFolderName());
    // Five minutes in the past, on the clock that file times use.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    // Only SdF or SdP names in any case, followed by ".tmp" and one or more digits, count as
    // temporaries. A bare ".tmp", a suffix with letters, and other base names are kept.
    for (const char* name : {"SdF.txt.tmp123", "sdp.TXT.tmp9", "SdF.txt.tmp", "SdF.txt.tmp12x", "other.tmp1"}) {
        testing::writeBytes(folder / name, "partial");
        std::filesystem::last_write_time(folder / name, old);
    }
    testing::writeBytes(folder / "SdP.txt.tmp77", "newer than the lock"); // not older: kept
    // The cutoff is a minute after the old files' time, so they are older than it and the file
    // just written is not.
    removeStaleDomainTemporaryFiles(folder, old + std::chrono::minutes(1));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"SdF.txt.tmp", "SdF.txt.tmp12x", "SdP.txt.tmp77", "other.tmp1"}));
    // Through the calculation's own locking, every stale one goes.
    std::optional<DomainFolderLock> lock;
    // The optional lock is handed over empty. After the call even the new temporary is gone.
    lockAndClearDomainFiles(folder, true, lock);
    EXPECT_FALSE(std::filesystem::exists(folder / "SdP.txt.tmp77"));
}

// ---- Safety factor ------------------------------------------------------------

const std::vector<DomainPoint> kSquare{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
// The rhombus reaches 2 in compression but only -1 in tension, and ±1 in moment.
const std::vector<DomainPoint> kRhombus{{2, 0}, {0, 1}, {-1, 0}, {0, -1}};
// A fold on the tension side, like the real curve where the tension-pivot rows
// meet the compression-pivot ones: the ray towards (-1, 0.4) leaves the domain at
// t = 3.125, re-enters at t = 3.33 and leaves again at t = 3.48.
const std::vector<DomainPoint> kFolded{{-5, 0}, {-2, 2}, {-4, 1}, {0, 4}, {4, 0}, {0, -4}, {-4, -1}, {-2, -2}};

// A polygon, a design point, the expected lambda (infinite for the origin), and whether the point
// counts as verified.
struct FactorCase {
    const char* name;
    const std::vector<DomainPoint>* domain;
    DomainPoint design;
    double lambda;
    bool inside;
};

// Hand checks on the rhombus: on the edge from (2, 0) to (0, 1), N/2 + M = 1, so (0.5, 0.25)
// scaled by t reaches it at t = 2. Likewise (1, -1) meets N/2 - M = 1 at t = 2/3. The second fold
// case is 3.4 times (-1, 0.4). It lies inside the polygon, but its factor is 3.125 / 3.4 < 1, so
// inside follows lambda ≥ 1 rather than polygon membership.
TEST(SafetyFactorOfADesignPoint, HandCheckedPolygons)
{
    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    const FactorCase cases[] = {
        {"square, on the N axis", &kSquare, {0.5, 0}, 2, true},
        {"square, ray through a vertex", &kSquare, {0.25, 0.25}, 4, true},
        {"square, outside", &kSquare, {2, 1}, 0.5, false},
        {"square, on the boundary", &kSquare, {1, 0.3}, 1, true},
        {"square, on a vertex", &kSquare, {-1, -1}, 1, true},
        {"square, origin", &kSquare, {0, 0}, inf, true},
        {"rhombus, compression side", &kRhombus, {0.5, 0.25}, 2, true},
        {"rhombus, tension side", &kRhombus, {-0.25, 0.25}, 2, true},
        {"rhombus, negative moment", &kRhombus, {1, -1}, 2.0 / 3.0, false},
        {"rhombus, pure tension vertex", &kRhombus, {-4, 0}, 0.25, false},
        {"fold, first exit counts", &kFolded, {-1, 0.4}, 3.125, true},
        {"fold, point inside the polygon past the first exit", &kFolded, {-3.4, 1.36}, 3.125 / 3.4, false},
    };
    // clang-format on
    for (const FactorCase& c : cases) {
        const SafetyFactor f = safetyFactor(*c.domain, c.design);
        if (std::isinf(c.lambda))
            EXPECT_TRUE(std::isinf(f.lambda)) << c.name;
        else
            EXPECT_NEAR(f.lambda, c.lambda, 1e-12 * c.lambda) << c.name;
        EXPECT_EQ(f.inside, c.inside) << c.name;
        // Utilisation is 1 / lambda, and 0 when lambda is infinite.
        EXPECT_NEAR(f.utilisation(), std::isinf(c.lambda) ? 0 : 1 / c.lambda, 1e-12) << c.name;
    }
}

TEST(SafetyFactorOfADesignPoint, WorkedExistingDomainThroughItsVertices)
{
    const DomainTable domain = workedExistingDomain();
    // A vertex's half point has lambda 2 exactly, since its ray passes through the vertex.
    auto half = [&](std::size_t row) { return DomainPoint{domain[row].N_kN / 2, domain[row].M_kNm / 2}; };
    // Pure tension, the top of the tension-pivot branch, row 52 (1500.00;
    // 339.09), the last sweep row, pure compression, a negative-moment row.
    for (const std::size_t row : {0, 26, 51, 101, 102, 150})
        EXPECT_NEAR(safetyFactor(domain, half(row)).lambda, 2, 1e-12) << "row " << row + 1;
    // Row 28 (-458.58; 14.76) lies behind the fold: the ray towards it leaves the
    // domain through the segment of rows 26-27 first.
    EXPECT_LT(safetyFactor(domain, half(27)).lambda, 2);
    // At N = 1500 the boundary moment is 339.09, so 339 lies inside and 339.2 lies outside.
    EXPECT_TRUE(safetyFactor(domain, {1500, 339}).inside);
    EXPECT_FALSE(safetyFactor(domain, {1500, 339.2}).inside);
}

// The domains here are: a rectangle away from the origin, kDomainRows zero points, and a rectangle
// with the origin on its edge. For each, lambda is 0, the point is not verified, and utilisation
// is infinite.
TEST(SafetyFactorOfADesignPoint, DomainWithoutTheOriginInsideCarriesNothing)
{
    const std::vector<DomainPoint> shifted{{1, 1}, {3, 1}, {3, 2}, {1, 2}};
    const std::vector<DomainPoint> zeros(kDomainRows);
    const std::vector<DomainPoint> originOnEdge{{0, -1}, {2, -1}, {2, 1}, {0, 1}};
    for (const auto* domain : {&shifted, &zeros, &originOnEdge}) {
        const SafetyFactor f = safetyFactor(*domain, {2, 1.5});
        EXPECT_EQ(f.lambda, 0);
        EXPECT_FALSE(f.inside);
        EXPECT_TRUE(std::isinf(f.utilisation()));
    }
    // An infinite axial load is never verified.
    EXPECT_FALSE(safetyFactor(kSquare, {std::numeric_limits<double>::infinity(), 0}).inside);
}

// The domain's compression end lies beyond the section's maximum axial load:
// a compressed point grows at most to that load, so lambda <= NRd / N.
TEST(SafetyFactorOfADesignPoint, CappedByTheMaximumAxialLoad)
{
    // The caps work out as follows on the square. (0.5, 0) with cap 0.8 gives 1.6. (0.9, 0.1) is
    // stopped at 0.8 / 0.9 ≈ 0.889. (0.5, 0.8) reaches M = 1 at 1.25, where N = 0.625 is still
    // under the 0.9 cap. Tension and pure moment are not limited.
    struct Case {
        const char* name;
        DomainPoint design;
        double maxAxial;
        double lambda;
        bool inside;
    };
    // clang-format off
    const Case cases[] = {
        {"cap below the domain", {0.5, 0}, 0.8, 1.6, true},
        {"cap binds, point beyond it", {0.9, 0.1}, 0.8, 0.8 / 0.9, false},
        {"domain binds before the cap", {0.5, 0.8}, 0.9, 1.25, true},
        {"tension is not capped", {-0.5, 0}, 0.1, 2, true},
        {"pure moment is not capped", {0, 0.5}, 0.1, 2, true},
        {"no maximum known", {0.9, 0.1}, std::numeric_limits<double>::quiet_NaN(), 1 / 0.9, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A NaN in the table stands for no known maximum and is passed on as nullopt.
        const std::optional<double> cap = std::isnan(c.maxAxial) ? std::nullopt : std::optional(c.maxAxial);
        const SafetyFactor f = safetyFactor(kSquare, c.design, cap);
        EXPECT_NEAR(f.lambda, c.lambda, 1e-12) << c.name;
        EXPECT_EQ(f.inside, c.inside) << c.name;
    }
}

// The smallest distance from q to any edge, including the closing edge from the last point to the
// first. The projection parameter is clamped to the segment, and a zero-length edge measures from
// its start point.
double distanceToBoundary(const std::vector<DomainPoint>& domain, DomainPoint q)
{
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < domain.size(); ++i) {
        const DomainPoint a = domain[i], b = domain[(i + 1) % domain.size()];
        const double dx = b.N_kN - a.N_kN, dy = b.M_kNm - a.M_kNm;
        const double len2 = dx * dx + dy * dy;
        double s = len2 > 0 ? ((q.N_kN - a.N_kN) * dx + (q.M_kNm - a.M_kNm) * dy) / len2 : 0;
        s = std::clamp(s, 0.0, 1.0);
        best = std::min(best, std::hypot(a.N_kN + s * dx - q.N_kN, a.M_kNm + s * dy - q.M_kNm));
    }
    return best;
}

// Random points within 1.5 times each domain's extents, both inside and outside. Scaled by their
// uncapped lambda, they must lie on the boundary within 10^-9 of their distance from the origin.
TEST(SafetyFactorOfADesignPoint, ScaledByItsFactorThePointLiesOnTheBoundary)
{
    const DomainTable worked = workedExistingDomain();
    const DomainTable lens = lensDomain(-700, 9000, 1200);
    const std::vector<std::vector<DomainPoint>> domains{
        {worked.begin(), worked.end()}, {lens.begin(), lens.end()}, kFolded, kSquare};
    std::mt19937 random(20261213);
    for (const auto& domain : domains) {
        // The extents start at zero, so every domain's box includes the origin.
        double nMax = 0, mMax = 0;
        for (const DomainPoint& p : domain) {
            nMax = std::max(nMax, std::abs(p.N_kN));
            mMax = std::max(mMax, std::abs(p.M_kNm));
        }
        std::uniform_real_distribution<double> n(-1.5 * nMax, 1.5 * nMax), m(-1.5 * mMax, 1.5 * mMax);
        for (int i = 0; i < 500; ++i) {
            const DomainPoint design{n(random), m(random)};
            const double lambda = safetyFactor(domain, design).lambda;
            const DomainPoint scaled{lambda * design.N_kN, lambda * design.M_kNm};
            EXPECT_LE(distanceToBoundary(domain, scaled), 1e-9 * std::hypot(scaled.N_kN, scaled.M_kNm))
                << design.N_kN << ", " << design.M_kNm;
        }
    }
}

// ---- Lines under the input row ---------------------------------------------------

TEST(SafetyFactorLine, EachLanguageAndSeparator)
{
    // Lambda is cut, not rounded, to two decimals: 1.2799 shows as 1,27 and 0.999 as 0.99. From
    // 10^6 up and below 0.01 it shows three cut digits and a power of ten. Zero stays 0.00 and
    // infinity shows as ∞. NotChosen gives the Italian text.
    struct Case {
        std::int16_t language;
        bool strengthened;
        SafetyFactor factor;
        char separator;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {Italian, false, {1.2799, true}, ',', "Sezione non rinforzata: \u03bb = 1,27 (verificata)"},
        {Italian, true, {0.84, false}, ',', "Sezione rinforzata: \u03bb = 0,84 (NON verificata)"},
        {Spanish, false, {1.27, true}, ',', "Sección no reforzada: \u03bb = 1,27 (verificada)"},
        {Spanish, true, {0.84, false}, '.', "Sección reforzada: \u03bb = 0.84 (NO verificada)"},
        {English, false, {1.5, true}, '.', "Unstrengthened section: \u03bb = 1.50 (verified)"},
        {English, true, {0.999, false}, '.', "Strengthened section: \u03bb = 0.99 (NOT verified)"},
        {NotChosen, true, {std::numeric_limits<double>::infinity(), true}, ',',
         "Sezione rinforzata: \u03bb = \u221e (verificata)"},
        // A point near the origin or far outside: three digits and the power of
        // ten, cut like the rest, never hundreds of digits or a bare "0,00".
        {English, false, {999999.99, true}, '.', "Unstrengthened section: \u03bb = 999999.99 (verified)"},
        {English, false, {1e6, true}, '.', "Unstrengthened section: \u03bb = 1.00E+6 (verified)"},
        {Italian, false, {1.2399e300, true}, ',', "Sezione non rinforzata: \u03bb = 1,23E+300 (verificata)"},
        {English, false, {0.01, false}, '.', "Unstrengthened section: \u03bb = 0.01 (NOT verified)"},
        {English, false, {0.0099999, false}, '.', "Unstrengthened section: \u03bb = 9.99E-3 (NOT verified)"},
        {Spanish, true, {4.2679e-6, false}, ',', "Sección reforzada: \u03bb = 4,26E-6 (NO verificada)"},
        {English, false, {0, false}, '.', "Unstrengthened section: \u03bb = 0.00 (NOT verified)"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(safetyFactorLine(c.language, c.strengthened, c.factor, c.separator), c.text);
}

// ---- The chart ---------------------------------------------------------------------

class DomainChartTest : public ::testing::Test {
protected:
    // Each test gets a fresh folder. The input is positional: folder, separator ',', strengthened,
    // design N text, design M text, and no actions.
    std::filesystem::path folder = freshFolder(testFolderName());
    DomainChartInput input{folder, ',', true, "", "", {}};

    // Fails the test if the layout does not produce a chart.
    DomainChart draw()
    {
        DomainChart chart;
        EXPECT_TRUE(layOutDomainChart(input, chart));
        return chart;
    }
};

// Width 3 selects the domain curves, blue for the existing section and black for the strengthened
// one. Width 1 black selects the two axes.
std::vector<SketchLine> linesOf(const DomainChart& chart, Rgb colour, int width)
{
    std::vector<SketchLine> lines;
    for (const SketchItem& item : chart.items)
        if (const auto* l = std::get_if<SketchLine>(&item); l && l->colour == colour && l->width_px == width)
            lines.push_back(*l);
    return lines;
}

// The texts come back in drawing order.
std::vector<std::string> textsOf(const DomainChart& chart)
{
    std::vector<std::string> texts;
    for (const SketchItem& item : chart.items)
        if (const auto* t = std::get_if<SketchText>(&item)) texts.push_back(t->text);
    return texts;
}

// Without SdF.txt the layout returns false and leaves the chart untouched, even a label position
// already set.
TEST_F(DomainChartTest, WithoutTheExistingDomainNothingIsDrawn)
{
    writeDomainFile(folder / "SdP.txt", lensDomain(-100, 300, 50), ',');
    DomainChart chart;
    chart.labelNLeft = 123;
    EXPECT_FALSE(layOutDomainChart(input, chart));
    EXPECT_TRUE(chart.items.empty());
    EXPECT_EQ(chart.labelNLeft, 123);
}

TEST_F(DomainChartTest, CurvesFillTheBoxBetweenTheMargins)
{
    // Heavy steel: a tension capacity a third of the compression one.
    writeDomainFile(folder / "sdf.TXT", lensDomain(-1000, 3000, 400), ',');
    input.strengthened = false;
    const DomainChart chart = draw();
    const std::vector<SketchLine> blue = linesOf(chart, colours::blue, 3);
    // The existing curve is drawn as 198 segments.
    ASSERT_EQ(blue.size(), 198u);
    EXPECT_TRUE(linesOf(chart, colours::black, 3).empty());
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const SketchLine& l : blue) {
        left = std::min({left, l.x1, l.x2});
        right = std::max({right, l.x1, l.x2});
        top = std::min({top, l.y1, l.y2});
        bottom = std::max({bottom, l.y1, l.y2});
    }
    // Rows 1 and 103 (the ends) are not joined; row 3 and row 102 are nearly there.
    EXPECT_NEAR(left, 200, 100);
    EXPECT_NEAR(right, kDomainCanvasWidth - 200, 100);
    EXPECT_NEAR(top, 200, 1);
    EXPECT_NEAR(bottom, kDomainCanvasHeight - 200, 1);
    // The M axis at N = 0: a quarter of the way across the N range.
    const double x0 = 200 + (kDomainCanvasWidth - 400) * 1000 / 4000;
    // The N label sits one margin, 200, right of the M axis.
    EXPECT_NEAR(*chart.labelNLeft, x0 + 200, 1e-9);
    const auto axes = linesOf(chart, colours::black, 1);
    // The first axis is the vertical M axis at x0; the second is the horizontal N axis at half the
    // canvas height.
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_NEAR(axes[0].x1, x0, 1e-9);
    EXPECT_EQ(axes[1].y1, kDomainCanvasHeight / 2);
}

// The N values are centred under their places and kept whole inside the canvas
// (the last one sits on the right margin); negative ones whose place lies left
// of the canvas are not printed.
TEST_F(DomainChartTest, TickValuesAreWholeNumbersBeyondSixteenBits)
{
    writeDomainFile(folder / "SdF.txt", lensDomain(-30000, 60000, 9000.8), ',');
    const DomainChart chart = draw();
    // The N values come in steps of 10000, positive and negative alternating, until the negatives
    // pass the canvas. The M values follow in steps of 2250 up to 9000.
    const std::vector<std::string> expected{"10000", "-10000", "20000", "-20000", "30000", "-30000",
                                            "40000", "50000",  "60000", "2250",   "-2250", "4500",
                                            "-4500", "6750",   "-6750", "9000",   "-9000"};
    EXPECT_EQ(textsOf(chart), expected);
    for (const SketchItem& item : chart.items)
        if (const auto* t = std::get_if<SketchText>(&item)) {
            // N values sit one margin below the N axis and are centred; the M values are anchored
            // on the left.
            const bool nValue = t->top == kDomainCanvasHeight / 2 + 200; // a margin below the N axis
            EXPECT_EQ(t->anchor, nValue ? TextAnchor::Centre : TextAnchor::Left) << t->text;
            EXPECT_GE(t->left, 0) << t->text;
        }
}

// The report's annex: the domains without the design point's marker, with
// titles on both axes.
TEST_F(DomainChartTest, AnnexChartHasAxisTitlesAndNoMarker)
{
    writeDomainFile(folder / "SdF.txt", lensDomain(-1000, 3000, 400), ',');
    DomainChart chart = draw();
    // The annex drops the marker circle and appends the N and M titles as the last two items.
    keepDomainsWithAxisTitles(chart);
    EXPECT_TRUE(std::none_of(chart.items.begin(), chart.items.end(),
                             [](const SketchItem& i) { return std::holds_alternative<SketchCircle>(i); }));
    const std::vector<std::string> texts = textsOf(chart);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 2, texts.end()), (std::vector<std::string>{"N [kN]", "M [kNm]"}));
    const auto& nTitle = std::get<SketchText>(chart.items[chart.items.size() - 2]);
    const auto& mTitle = std::get<SketchText>(chart.items.back());
    EXPECT_EQ(nTitle.left, *chart.labelNLeft); // where the window puts its "N"
    EXPECT_GT(mTitle.left, *chart.labelNLeft - 200); // right of the M axis
    EXPECT_LT(mTitle.top + mTitle.height_twips, 200); // above the top margin
}

// The viewer's factors respect each section's maximum axial load when known.
TEST_F(DomainChartTest, FactorsAreCappedByTheMaximumAxialLoads)
{
    // The design point is (200, 1). Uncapped, the existing section holds it. With caps of 180 and
    // 500, the factors become 180 / 200 = 0.9 and 500 / 200 = 2.5.
    writeDomainFile(folder / "SdF.txt", lensDomain(-100, 300, 50), ',');
    writeDomainFile(folder / "SdP.txt", lensDomain(-200, 600, 100), ',');
    input.designN = "200";
    input.designM = "1";
    DomainChart uncapped;
    ASSERT_TRUE(layOutDomainChart(input, uncapped));
    ASSERT_TRUE(uncapped.existingFactor && uncapped.existingFactor->inside);
    DomainChart capped;
    // The existing section's cap comes first, then the strengthened one's.
    ASSERT_TRUE(layOutDomainChart(input, capped, MaxAxialLoads{180, 500}));
    ASSERT_TRUE(capped.existingFactor && capped.strengthenedFactor);
    EXPECT_NEAR(capped.existingFactor->lambda, 0.9, 1e-12);
    EXPECT_FALSE(capped.existingFactor->inside);
    EXPECT_NEAR(capped.strengthenedFactor->lambda, 2.5, 1e-12);
    EXPECT_TRUE(capped.strengthenedFactor->inside);
}

TEST_F(DomainChartTest, DesignPointEnlargesTheChartAndGetsItsFactors)
{
    writeDomainFile(folder / "SdF.txt", lensDomain(-100, 300, 50), ',');
    writeDomainFile(folder / "SdP.txt", lensDomain(-200, 600, 100), ',');
    input.designN = "150";
    // "200,5abc" is read as 200.5: the comma is the decimal separator and the trailing letters are
    // dropped.
    input.designM = "200,5abc";
    const DomainChart chart = draw();
    // Input is strengthened by default, so the black curve is drawn too.
    EXPECT_EQ(linesOf(chart, colours::black, 3).size(), 198u);
    // The design point's marker is the last item drawn.
    const auto& marker = std::get<SketchCircle>(chart.items.back());
    EXPECT_NEAR(marker.centreY, 200, 1e-9); // M = 200.5, decimals kept, is the largest |M|: top margin
    ASSERT_TRUE(chart.existingFactor && chart.strengthenedFactor);
    // M = 200.5 exceeds both domains' moments of 50 and 100, so neither section holds the point.
    EXPECT_FALSE(chart.existingFactor->inside);
    EXPECT_FALSE(chart.strengthenedFactor->inside);

    // With empty texts there are no factors, and the marker sits at the origin: on the M axis at
    // half height.
    input.designN = input.designM = "";
    const DomainChart empty = draw();
    EXPECT_FALSE(empty.existingFactor || empty.strengthenedFactor);
    const auto& atOrigin = std::get<SketchCircle>(empty.items.back());
    EXPECT_NEAR(atOrigin.centreX, *empty.labelNLeft - 200, 1e-9);
    EXPECT_EQ(atOrigin.centreY, kDomainCanvasHeight / 2);
}

// Every design action is a square where the scales put it, named beside it; the
// chart takes in an action beyond the domains, and the governing one is drawn
// last and larger. The annex keeps them.
TEST_F(DomainChartTest, ActionsAreNamedSquaresThatTheChartTakesIn)
{
    writeDomainFile(folder / "SdF.txt", lensDomain(-100, 300, 50), ',');
    input.strengthened = false;
    input.designN = "-150";
    input.designM = "-25";
    // Each action holds a name, its point, a governing flag and a held flag. "G" is listed second
    // but must be drawn last.
    input.actions = {{"far", {600, 20}, false, false}, {"G", {-150, -25}, true, false}, {"in", {100, 10}, false, true}};
    DomainChart chart = draw();
    const auto& circle = std::get<SketchCircle>(chart.items.back());
    std::vector<SketchRect> squares;
    std::vector<SketchText> names;
    for (const SketchItem& item : chart.items) {
        if (const auto* r = std::get_if<SketchRect>(&item)) squares.push_back(*r);
        // The action names are the 140-twip texts.
        if (const auto* t = std::get_if<SketchText>(&item); t && t->height_twips == 140) names.push_back(*t);
    }
    ASSERT_EQ(squares.size(), 3u);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].text, "far");
    EXPECT_EQ(names[2].text, "G");
    EXPECT_EQ(squares[0].fillColour, colours::orange); // not held
    EXPECT_EQ(squares[2].fillColour, colours::red); // governing
    // The governing action is the design point, so its square is centred on the marker.
    EXPECT_NEAR((squares[2].left + squares[2].right) / 2, circle.centreX, 1e-9); // where the design point is
    EXPECT_NEAR((squares[2].top + squares[2].bottom) / 2, circle.centreY, 1e-9);
    EXPECT_GT(squares[2].right - squares[2].left, squares[1].right - squares[1].left);
    // N = 600 lies beyond the domain's 300, so it sets the right margin.
    EXPECT_NEAR((squares[0].left + squares[0].right) / 2, kDomainCanvasWidth - 200,
                1e-9); // N = 600 sets the right margin
    EXPECT_GT(names[0].left, squares[0].right);

    // The annex keeps all three squares while dropping the marker.
    keepDomainsWithAxisTitles(chart);
    EXPECT_EQ(std::count_if(chart.items.begin(), chart.items.end(),
                            [](const SketchItem& i) { return std::holds_alternative<SketchRect>(i); }),
              3);
}

// The viewer draws the domains its calculation holds in memory as the files of
// that calculation show them: every value rounded as its field holds it, the
// factors capped by the calculation's maximum axial loads.
TEST_F(DomainChartTest, DomainsInMemoryDrawAsTheirFiles)
{
    CalculatedDomains domains;
    // Values with thousandths, which the two-decimal fields round.
    domains.existing = lensDomain(-100.004, 300.006, 50.0049);
    domains.jacketed = lensDomain(-200.0051, 600.004, 100.003);
    domains.existingMaxAxial_kN = 180;
    domains.jacketedMaxAxial_kN = 500;
    // The files are written from the same tables that stay in memory.
    writeDomainFile(folder / "SdF.txt", *domains.existing, ',');
    writeDomainFile(folder / "SdP.txt", *domains.jacketed, ',');
    for (const bool strengthened : {true, false}) {
        input.strengthened = strengthened;
        input.designN = "200";
        input.designM = "1";
        DomainChart fromFiles, fromMemory;
        ASSERT_TRUE(layOutDomainChart(input, fromFiles, {180, 500}));
        // This overload takes the tables, the strengthened flag, the separator, the design texts
        // and the chart; its caps come from the tables' maximum axial loads.
        ASSERT_TRUE(layOutDomainChart(domains, strengthened, ',', {"200", "1"}, fromMemory));
        for (const Rgb colour : {colours::blue, colours::black}) {
            const std::vector<SketchLine> expected = linesOf(fromFiles, colour, 3),
                                          drawn = linesOf(fromMemory, colour, 3);
            ASSERT_EQ(drawn.size(), expected.size()) << strengthened;
            // The coordinates must match exactly, not merely within a tolerance.
            for (std::size_t i = 0; i < drawn.size(); ++i)
                EXPECT_TRUE(drawn[i].x1 == expected[i].x1 && drawn[i].y1 == expected[i].y1 &&
                            drawn[i].x2 == expected[i].x2 && drawn[i].y2 == expected[i].y2)
                    << strengthened << " line " << i;
        }
        EXPECT_EQ(linesOf(fromMemory, colours::black, 3).empty(), !strengthened);
        EXPECT_EQ(textsOf(fromMemory), textsOf(fromFiles));
        EXPECT_EQ(fromMemory.labelNLeft, fromFiles.labelNLeft);
        ASSERT_TRUE(fromMemory.existingFactor && fromFiles.existingFactor);
        EXPECT_EQ(fromMemory.existingFactor->lambda, fromFiles.existingFactor->lambda);
        // A point of 200 kN exceeds the 180 kN cap.
        EXPECT_FALSE(fromMemory.existingFactor->inside); // capped at 180 kN
        EXPECT_EQ(fromMemory.strengthenedFactor.has_value(), strengthened);
        if (strengthened) {
            EXPECT_EQ(fromMemory.strengthenedFactor->lambda, fromFiles.strengthenedFactor->lambda);
        }
    }
    // Without the existing domain nothing is drawn.
    domains.existing.reset();
    DomainChart chart;
    // Without the existing domain the layout returns false, draws nothing and sets no label
    // position.
    EXPECT_FALSE(layOutDomainChart(domains, true, ',', {"", ""}, chart));
    EXPECT_TRUE(chart.items.empty());
    EXPECT_FALSE(chart.labelNLeft);
}

// The cases are: a file of 100 rows, a row 10 whose N field is not a number, a table built from
// DomainTable{}, and a domain with no moment. Each one must throw its error.
TEST_F(DomainChartTest, FaultyDomainsStopTheDrawingWithTheirError)
{
    const std::string good = fileOf(lensDomain(-100, 300, 50), ',');
    const std::string zeros = fileOf(DomainTable{}, ',');
    std::string flat = fileOf(lensDomain(-100, 300, 0), ',');
    struct Case {
        const char* name;
        std::string existing;
        int error;
    };
    // clang-format off
    const Case cases[] = {
        {"short", good.substr(0, 26 * 100), runtime::InputPastEndOfFile},
        {"not a number", good.substr(0, 26 * 9) + "        x,00        1,00\r\n" + good.substr(26 * 10),
         runtime::TypeMismatch},
        {"all zeros", zeros, runtime::DivisionByZero},
        {"no moment", flat, runtime::DivisionByZero},
    };
    // clang-format on
    for (const Case& c : cases) {
        writeBytes(folder / "SdF.txt", c.existing);
        DomainChart chart;
        try {
            layOutDomainChart(input, chart);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const runtime::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.name;
        }
        // An error leaves the chart with no items.
        EXPECT_TRUE(chart.items.empty()) << c.name;
    }
}

} // namespace
} // namespace hpc
