#include <gtest/gtest.h>

#include "shell/resistors/tables.h"
#include "shell/real/real.h"

namespace {

struct Entry {
    Real (*table)(Real);
    const char* name;
    Real index;
    Real ohms;
};

// Every value exactly the decimal literal: the double of the decimal, widened.
const Entry ENTRIES[] = {
    {wert12, "E12", 0, 0.0001},        {wert12, "E12", 1, 1},
    {wert12, "E12", 2, 1.2},           {wert12, "E12", 12, 8.2},
    {wert12, "E12", 13, 10},           {wert12, "E12", 31, 330},
    {wert12, "E12", 45, 4700},         {wert12, "E12", 52, 18000},
    {wert12, "E12", 61, 100000},       {wert12, "E12", 84, 8200000},
    {wert12, "E12", 85, 10000000},     {wert12, "E12", Real(37) / 10, 1.5},
    {wert24, "E24", 0, 0.0001},        {wert24, "E24", 2, 1.1},
    {wert24, "E24", 24, 9.1},          {wert24, "E24", 25, 10},
    {wert24, "E24", 50, 110},          {wert24, "E24", 73, 1000},
    {wert24, "E24", 121, 100000},      {wert24, "E24", 168, 9100000},
    {wert24, "E24", 169, 10000000},    {potiwert, "trimmer", 0, 0.0001},
    {potiwert, "trimmer", 1, 100},     {potiwert, "trimmer", 2, 250},
    {potiwert, "trimmer", 7, 10000},   {potiwert, "trimmer", 10, 100000},
};

TEST(Tables, EntriesAreTheirDecimalValues) {
    for (const Entry& e : ENTRIES)
        EXPECT_EQ(e.table(e.index), e.ohms) << e.name << " index " << static_cast<double>(e.index);
}

TEST(Tables, ElevenOhmIsExactAndOnePointOneIsTheWidenedDouble) {
    EXPECT_EQ(wert24(26), 11);
    EXPECT_EQ(wert24(2), static_cast<Real>(1.1));
    EXPECT_NE(wert24(2), Real(11) / 10);  // the 80-bit value nearest 1.1
}

TEST(Tables, EveryE12ValueIsTheSameNumberInE24) {
    EXPECT_EQ(wert12(0), wert24(0));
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
    EXPECT_EQ(wert24(256 + 3), 10000000);
    EXPECT_EQ(wert24(-1), wert24(0));
    EXPECT_EQ(wert24(nan), wert24(0));
    EXPECT_EQ(wert24(inf), 10000000);
    EXPECT_EQ(potiwert(11), 100000);
    EXPECT_EQ(potiwert(-inf), potiwert(0));
}

}  // namespace
