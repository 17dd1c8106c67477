/*
 * Checks the switch of resistor indices between the E12 and E24 series through the shell's own
 * tables. A test sets the active series and the indices, calls reihe_umschalten with the target,
 * then reads back the same fields, since the set holds pointers to them. Up to E24 every value
 * survives; down to E12 a value missing there moves to the next larger one. The old resistances
 * and the label on the screen are checked as well.
 */
#include <gtest/gtest.h>

#include "shell/resistors/series.h"
#include "shell/resistors/tables.h"
#include "tests/support/screen_text.h"
#include "tests/support/script_host.h"
#include "shell/real/real.h"

using namespace testing_support;

namespace {

// Four fixed resistors and a trimmer that the switch must leave alone.
class SeriesSwitch : public ::testing::Test {
protected:
    std::uint8_t reihe = 1;
    Real ir1 = 0, ir2 = 0, ire = 0, irc = 0, irp = 5;
    Real h1 = 0, h2 = 0, he = 0, hc = 0;
    // Each entry pairs an index with the scratch field that receives its resistance. irp is in no
    // entry, so a switch cannot reach it.
    const shell::SeriesResistor resistors[4] = {{&ir1, &h1}, {&ir2, &h2}, {&ire, &he}, {&irc, &hc}};
    const shell::SeriesSet set{&reihe, resistors};
    ScriptHost host;
    // Holds a reference to host, so host must be declared first and outlive it.
    ConsoleFixture fixture{host};

    void set_all(Real v) { ir1 = ir2 = ire = irc = v; }
};

TEST_F(SeriesSwitch, E12ToE24KeepsEveryValue) {
    for (int k = 0; k <= shell::E12_LAST; ++k) {
        reihe = 1;
        set_all(k);
        shell::reihe_umschalten(set, 2);
        // Index 0 stays 0. From 1 on, each E12 step spans two E24 steps: 1 becomes 1, 2 becomes 3,
        // 85 becomes 169.
        const Real expected = k == 0 ? 0 : 2 * k - 1;
        EXPECT_EQ(ir1, expected) << k;
        EXPECT_EQ(irc, expected) << k;
        EXPECT_EQ(wert24(ir2), wert12(k));
        EXPECT_EQ(reihe, 2);
    }
}

TEST_F(SeriesSwitch, E24ToE12GoesToTheSameOrNextLargerValue) {
    for (int k = 0; k <= shell::E24_LAST; ++k) {
        reihe = 2;
        set_all(k);
        shell::reihe_umschalten(set, 1);
        // Integer division: odd 23 gives 12, the same value; even 24 has no E12 equal and gives
        // 13, the next larger.
        const Real expected = k == 0 ? 0 : k / 2 + 1;
        EXPECT_EQ(ire, expected) << k;
        EXPECT_GE(wert12(ire), wert24(k));
        EXPECT_EQ(reihe, 1);
    }
}

TEST_F(SeriesSwitch, ListedConversions) {
    struct Case {
        std::uint8_t from, to;
        Real index, result;
    } cases[] = {
        {1, 2, 61, 121}, {1, 2, 85, 169}, {2, 1, 2, 2},
        {2, 1, 24, 13},  {2, 1, 168, 85}, {2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        reihe = c.from;
        set_all(c.index);
        shell::reihe_umschalten(set, c.to);
        EXPECT_EQ(ir1, c.result) << static_cast<double>(c.index);
    }
}

TEST_F(SeriesSwitch, RoundTripMovesAnE24OnlyValueOneStepUp) {
    reihe = 2;
    ir1 = 2;    // 1.1 ohm, E24 only
    ir2 = 121;  // 100 kohm, in both series
    shell::reihe_umschalten(set, 1);
    shell::reihe_umschalten(set, 2);
    EXPECT_EQ(ir1, 3);
    EXPECT_EQ(ir2, 121);
    EXPECT_EQ(irp, 5);
}

TEST_F(SeriesSwitch, SameSeriesConvertsNothingButShowsTheLabel) {
    for (std::uint8_t series : {1, 2}) {
        reihe = series;
        ir1 = 2;
        // A marker no resistance can equal: if it survives, the scratch values were not computed
        // either.
        h1 = -7;
        shell::reihe_umschalten(set, series);
        EXPECT_EQ(ir1, 2) << int(series);
        EXPECT_EQ(h1, -7) << int(series);
        EXPECT_EQ(cells_text(shell::screen(), 66, 25, 8), series == 1 ? "E12     " : "E24     ");
        EXPECT_TRUE(colours_are(shell::screen(), 66, 25, 3, shell::BROWN, shell::BLACK));
    }
}

TEST_F(SeriesSwitch, ASwitchShowsTheNewLabel) {
    reihe = 1;
    shell::reihe_umschalten(set, 2);
    EXPECT_EQ(cells_text(shell::screen(), 66, 25, 8), "E24     ");
    shell::reihe_umschalten(set, 1);
    EXPECT_EQ(cells_text(shell::screen(), 66, 25, 8), "E12     ");
    EXPECT_TRUE(colours_are(shell::screen(), 66, 25, 3, shell::BROWN, shell::BLACK));
}

TEST_F(SeriesSwitch, ScratchValuesKeepTheOldResistances) {
    reihe = 1;
    ir1 = 61, ir2 = 52, ire = 31, irc = 45;
    shell::reihe_umschalten(set, 2);
    EXPECT_EQ(h1, 100000);
    EXPECT_EQ(h2, 18000);
    EXPECT_EQ(he, 330);
    EXPECT_EQ(hc, 4700);
    // Back to E12 they are read from E24: 240 kOhm and 1.1 Ohm are E24 only.
    ir1 = 130, ir2 = 2;
    // ire and irc still hold 61 and 89 from the first switch, so they give 330 and 4700 again.
    shell::reihe_umschalten(set, 1);
    EXPECT_EQ(h1, 240000);
    EXPECT_EQ(h2, static_cast<Real>(1.1));
    EXPECT_EQ(he, 330);
    EXPECT_EQ(hc, 4700);
}

TEST_F(SeriesSwitch, DamagedValuesStillEndTheSearchInsideTheTable) {
    reihe = 7;  // neither series: taken as the other one
    ir1 = 1e30;
    ir2 = std::numeric_limits<Real>::quiet_NaN();
    ire = -4;
    irc = Real(37) / 10;
    shell::reihe_umschalten(set, 2);
    // The search stops at the last E12 index, 85, which becomes 2 * 85 - 1 = 169.
    EXPECT_EQ(ir1, 169);
    EXPECT_EQ(ir2, 0);
    EXPECT_EQ(ire, 0);
    EXPECT_EQ(irc, 5);  // E12 index 3 is 1.5 ohm, E24 index 5
}

TEST(SeriesValue, FollowsTheActiveSeries) {
    EXPECT_EQ(shell::series_value(1, 13), 10);
    EXPECT_EQ(shell::series_value(2, 13), static_cast<Real>(3.3));
    // Seven decades of 12 steps plus the closing value make 85; with 24 steps they make 169.
    EXPECT_EQ(shell::series_last(1), 85);
    EXPECT_EQ(shell::series_last(2), 169);
}

}  // namespace
