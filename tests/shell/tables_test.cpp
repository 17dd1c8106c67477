#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/resistors/tables.h"
#include "shell/real/real.h"

namespace {

// The standard series (IEC 60063), typed once: the values of one decade,
// times the decades 10^0 to 10^6, then 10 MOhm alone, behind the near-zero
// entry. Each is the decimal as written, read as the double it names and
// widened, the way a table entry written as that literal is stored.
// clang-format off
const char* const E12_DECADE[] = {"1.0", "1.2", "1.5", "1.8", "2.2", "2.7", "3.3", "3.9", "4.7", "5.6",
                                  "6.8", "8.2"};
const char* const E24_DECADE[] = {"1.0", "1.1", "1.2", "1.3", "1.5", "1.6", "1.8", "2.0", "2.2", "2.4",
                                  "2.7", "3.0", "3.3", "3.6", "3.9", "4.3", "4.7", "5.1", "5.6", "6.2",
                                  "6.8", "7.5", "8.2", "9.1"};
// The trimmers sold in the steps 1, 2.5 and 5 of a decade, from 100 Ohm
// to 100 kOhm.
const char* const TRIMMER_DECADE[] = {"1.0", "2.5", "5.0"};
// clang-format on

Real decimal(const std::string& text) {
    // Parsing straight to the wider type would give other low bits for a value such as 1.1, and
    // the exact comparison would fail.
    return static_cast<Real>(std::strtod(text.c_str(), nullptr));
}

// The near-zero entry, the decade's values times 10^first to 10^last, then
// the next decade's first value alone.
template <std::size_t N>
std::vector<Real> series(const char* const (&decade)[N], int first = 0, int last = 6) {
    std::vector<Real> values = {decimal("0.0001")};
    for (int d = first; d <= last; ++d)
        for (const char* m : decade)
            values.push_back(decimal(std::string(m) + "e" + std::to_string(d)));
    values.push_back(decimal("1.0e" + std::to_string(last + 1)));
    return values;
}

struct Series {
    const char* name;
    Real (*table)(Real);
    int last;
    std::vector<Real> values;
};

// Lets GoogleTest print a parameter by its name; it is found because it shares the namespace of
// Series.
std::ostream& operator<<(std::ostream& os, const Series& c) { return os << c.name; }

class EveryEntry : public ::testing::TestWithParam<Series> {};

// Entry for entry, both ends included, bit for bit as stored.
TEST_P(EveryEntry, IsTheStandardValue) {
    const Series& s = GetParam();
    // Must stop the test on a mismatch, since the loop indexes values up to last.
    ASSERT_EQ(s.values.size(), static_cast<std::size_t>(s.last) + 1);
    for (int k = 0; k <= s.last; ++k)
        EXPECT_EQ(s.table(k), s.values[k])
            << s.name << " index " << k << ": " << static_cast<double>(s.table(k)) << " where "
            << static_cast<double>(s.values[k]) << " belongs";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, EveryEntry,
    ::testing::Values(Series{"E12", wert12, shell::E12_LAST, series(E12_DECADE)},
                      Series{"E24", wert24, shell::E24_LAST, series(E24_DECADE)},
                      Series{"trimmer", potiwert, shell::TRIMMER_LAST,
                             series(TRIMMER_DECADE, 2, 4)}),
    [](const auto& info) { return std::string(info.param.name); });

struct Entry {
    Real (*table)(Real);
    const char* name;
    // A Real, as an index may have a fraction: 3.7 gives entry 3, which is 1.5, and not entry 4,
    // 1.8.
    Real index;
    Real ohms;
};

// Every value exactly the decimal literal: the double of the decimal, widened.
const Entry ENTRIES[] = {
    {wert12, "E12", 0, 0.0001},      {wert12, "E12", 1, 1},
    {wert12, "E12", 2, 1.2},         {wert12, "E12", 12, 8.2},
    {wert12, "E12", 13, 10},         {wert12, "E12", 31, 330},
    {wert12, "E12", 45, 4700},       {wert12, "E12", 52, 18000},
    {wert12, "E12", 61, 100000},     {wert12, "E12", 84, 8200000},
    {wert12, "E12", 85, 10000000},   {wert12, "E12", Real(37) / 10, 1.5},
    {wert24, "E24", 0, 0.0001},      {wert24, "E24", 2, 1.1},
    {wert24, "E24", 24, 9.1},        {wert24, "E24", 25, 10},
    {wert24, "E24", 50, 110},        {wert24, "E24", 73, 1000},
    {wert24, "E24", 121, 100000},    {wert24, "E24", 168, 9100000},
    {wert24, "E24", 169, 10000000},  {potiwert, "trimmer", 0, 0.0001},
    {potiwert, "trimmer", 1, 100},   {potiwert, "trimmer", 2, 250},
    {potiwert, "trimmer", 7, 10000}, {potiwert, "trimmer", 10, 100000},
};

TEST(Tables, EntriesAreTheirDecimalValues) {
    for (const Entry& e : ENTRIES)
        EXPECT_EQ(e.table(e.index), e.ohms) << e.name << " index " << static_cast<double>(e.index);
}

TEST(Tables, ElevenOhmIsExactAndOnePointOneIsTheWidenedDouble) {
    // Entry 25 is 10 and starts the second decade, so 26 is 11, a whole number that double holds
    // exactly.
    EXPECT_EQ(wert24(26), 11);
    EXPECT_EQ(wert24(2), static_cast<Real>(1.1));
    EXPECT_NE(wert24(2), Real(11) / 10);  // the 80-bit value nearest 1.1
}

TEST(Tables, EveryE12ValueIsTheSameNumberInE24) {
    // Checked by itself, because 2 * k - 1 would give -1 for k = 0.
    EXPECT_EQ(wert12(0), wert24(0));
    // E24 has one more value after each of E12's: 1.2 is entry 2 here and entry 3 there, and the
    // last, 85, meets 169.
    for (int k = 1; k <= shell::E12_LAST; ++k) EXPECT_EQ(wert12(k), wert24(2 * k - 1)) << k;
}

TEST(Tables, RiseStrictlyFromIndexToIndex) {
    for (int k = 1; k <= shell::E12_LAST; ++k) EXPECT_LT(wert12(k - 1), wert12(k)) << k;
    for (int k = 1; k <= shell::E24_LAST; ++k) EXPECT_LT(wert24(k - 1), wert24(k)) << k;
    for (int k = 1; k <= shell::TRIMMER_LAST; ++k) EXPECT_LT(potiwert(k - 1), potiwert(k)) << k;
}

TEST(Tables, IndexOutsideTheTableGivesTheNearestEnd) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Real inf = std::numeric_limits<Real>::infinity();
    EXPECT_EQ(wert12(86), 10000000);
    EXPECT_EQ(wert12(1e30), 10000000);
    // Cut down to one byte, 259 would become 3 and give 1.2.
    EXPECT_EQ(wert24(256 + 3), 10000000);
    EXPECT_EQ(wert24(-1), wert24(0));
    // NaN compares false with everything, so it needs an answer of its own: the low end.
    EXPECT_EQ(wert24(nan), wert24(0));
    EXPECT_EQ(wert24(inf), 10000000);
    EXPECT_EQ(potiwert(11), 100000);
    EXPECT_EQ(potiwert(-inf), potiwert(0));
}

}  // namespace
