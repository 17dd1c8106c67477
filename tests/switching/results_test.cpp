#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/console/console.h"
#include "switching/tigrun.h"
#include "tests/support/screen_text.h"
#include "tests/support/checks.h"
#include "tests/support/script_host.h"
#include "tests/switching/support.h"
#include "shell/real/real.h"

namespace tigrun_test {
namespace {

using shell::screen;
using testing_support::cells_text;

class Results : public StateTest {
protected:
    // The reset comes first, so a test that calls Anzeige without setting anything works with the
    // default inputs.
    void SetUp() override {
        StateTest::SetUp();
        tigrun::drawing();
        tigrun::gelb();
    }
    // Every field's text, in the order of FIELDS.
    static std::vector<std::string> texts() {
        // The texts are copies, so a list taken before a change can still be compared after the
        // next Anzeige has redrawn the fields.
        std::vector<std::string> out;
        for (int f = 0; f < FIELD_COUNT; ++f) out.push_back(shown(screen(), Field(f)));
        return out;
    }
};

// Values from the ends of every range, each state set in full. A text
// longer than its field is cut at the field's right edge.
const ResultCase CASES[] = {
    {"defaults", none, {}, every_field(DEFAULT_FIELDS)},
    {"lower voltage limits",
     [](State& s) {
         s = {0.8, 0.9, 73, 1000, 400};
     },
     {},
     every_field({"0.8 V", "0.600 mA", "1.000 Kohm", " 300 µA", "0.8 V", "0.9 V", "400",
                  "1.000 Kohm", "200.000"})},
    {"Rv at index 0",
     [](State& s) {
         s = {5.0, 2.0, 0, 1000, 400};
     },
     {},
     every_field({"5.0 V", "4.800 mA", "1.000 Kohm", "14000000000 µA", "5.0 V", "2.0 V", "400",
                  "0.000 Kohm", "11666666"})},
    {"Rv at index 169",
     [](State& s) {
         s = {5.0, 2.0, 169, 1000, 400};
     },
     {},
     every_field({"5.0 V", "4.800 mA", "1.000 Kohm", "   0 µA", "5.0 V", "2.0 V", "400",
                  "10000.000 Kohm", "0.012"})},
    {"upper limits",
     [](State& s) {
         s = {100, 100, 169, 1000000, 100000};
     },
     {},
     every_field({"100.0 V", "0.100 mA", "1000.000 Kohm", "  10 µA", "100.0 V", "100.0 V", "100000",
                  "10000.000 Kohm", "9959.920"})},
    {"base current fills its field",
     [](State& s) {
         s = {5.0, 100, 0, 1, 10};
     },
     {},
     every_field({"5.0 V", "4800.000 mA", "0.001 Kohm", "994000000000 µA", "5.0 V", "100.0 V",
                  " 10", "0.000 Kohm", "2070833."})},
    {"lowest load and gain",
     [](State& s) {
         s = {0.8, 0.9, 73, 1, 10};
     },
     {},
     every_field({"0.8 V", "600.000 mA", "0.001 Kohm", " 300 µA", "0.8 V", "0.9 V", " 10",
                  "1.000 Kohm", "0.005"})},
};

class ResultFields : public Results, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultFields, FieldsShowTheirValues) {
    State s = capture();
    GetParam().start(s);
    load(s);
    results_after(GetParam().keys);
    expect_fields(GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultFields, ::testing::ValuesIn(CASES),
                         testing_support::CaseName());

// Every field in its colour on the drawing's light grey, cleared to its end.
TEST_F(Results, FieldsHaveTheirColoursOnTheDrawingBackground) {
    tigrun::Anzeige();
    for (int f = 0; f < FIELD_COUNT; ++f) EXPECT_TRUE(field_shows(screen(), f, DEFAULT_FIELDS[f]));
}

// By hand: Ibasis = (2 V - 0.6 V) / 1 kOhm = 1.4 mA, Ic = (5 V - 0.2 V) /
// 1 kOhm = 4.8 mA, m = 1.4 mA x 400 / 4.8 mA = 116.667.
TEST_F(Results, ResultsAreStoredForTheDefaults) {
    tigrun::Anzeige();
    EXPECT_NEAR(static_cast<double>(tigrun::Ibasis), 1.4e-3, 1e-15);
    EXPECT_NEAR(static_cast<double>(tigrun::Ic), 4.8e-3, 1e-15);
    // The expected value is itself rounded to five decimals, hence the wider tolerance.
    EXPECT_NEAR(static_cast<double>(tigrun::m), 116.66667, 1e-5);
}

// With the lowest voltages both currents stay positive: 0.3 mA and 0.6 mA.
TEST_F(Results, LowerLimitsGivePositiveCurrents) {
    load({0.8, 0.9, 73, 1000, 400});
    tigrun::Anzeige();
    EXPECT_NEAR(static_cast<double>(tigrun::Ibasis), 0.3e-3, 1e-15);
    EXPECT_NEAR(static_cast<double>(tigrun::Ic), 0.6e-3, 1e-15);
}

// 1.4 V over 0.0001 Ohm.
TEST_F(Results, IndexZeroDividesByTheNearZeroResistor) {
    tigrun::irv = 0;
    tigrun::Anzeige();
    EXPECT_NEAR(static_cast<double>(tigrun::Ibasis), 14000.0, 1e-6);
}

// The product comes first: a doubled gain doubles m exactly.
TEST_F(Results, OverdriveIsProportionalToTheGain) {
    tigrun::Anzeige();
    const Real m400 = tigrun::m;
    const auto before = texts();
    // Powers of two change only the exponent of a binary number, so m can be compared exactly,
    // without a tolerance.
    for (Real factor : {2.0, 4.0, 0.5}) {
        tigrun::Ver = 400 * factor;
        tigrun::Anzeige();
        EXPECT_EQ(tigrun::m, m400 * factor);
        const auto after = texts();
        EXPECT_EQ(after[IBASIS], before[IBASIS]) << "base current";
        EXPECT_EQ(after[IC], before[IC]) << "collector current";
    }
    // Three times the default gain is no power of two, so the rounded text is compared: 3 x
    // 116.6667 = 350.000.
    tigrun::Ver = 1200;
    tigrun::Anzeige();
    EXPECT_EQ(shown(screen(), M), "350.000");
}

struct ChangeCase {
    const char* name;
    void (*change)();
    std::set<int> changed;
};

std::ostream& operator<<(std::ostream& os, const ChangeCase& c) { return os << c.name; }

// A new value must differ enough to show in the text of each listed field. Ub = 12 V gives Ic =
// 11.8 mA and m = 1.4 mA x 400 / 11.8 mA = 47.458, while Ibasis does not depend on Ub.
const ChangeCase CHANGES[] = {
    {"Rc", [] { tigrun::Rc = 2200; }, {RC, IC, M}},
    {"Rv", [] { tigrun::irv = 97; }, {RV, IBASIS, M}},
    {"Ub", [] { tigrun::Ub = 12.0; }, {UB, UB_EIN, IC, M}},
    {"Uein", [] { tigrun::Uv = 5.0; }, {UEIN, IBASIS, M}},
    {"gain", [] { tigrun::Ver = 100; }, {VER, M}},
};

class ResultChanges : public Results, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ResultChanges, OnlyTheFieldsThatDependOnTheInput) {
    const ChangeCase& c = GetParam();
    // Puts the default results on the screen first, so that the two lists differ only through the
    // one changed input.
    tigrun::Anzeige();
    const auto before = texts();
    c.change();
    tigrun::Anzeige();
    const auto after = texts();
    for (int k = 0; k < FIELD_COUNT; ++k) {
        const bool expected = c.changed.count(k) > 0;
        // Works both ways: a listed field that stays the same fails just like an unlisted one that
        // changes.
        EXPECT_EQ(after[k] != before[k], expected)
            << FIELDS[k].label << ": " << before[k] << " -> " << after[k];
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, ResultChanges, ::testing::ValuesIn(CHANGES),
                         testing_support::CaseName());

// Outside the nine fields the screen is the drawing as it was, also when a
// value runs past the end of its field.
TEST_F(Results, NothingOutsideTheFieldsIsTouched) {
    const shell::Screen drawn = screen();
    auto inside = [](int x, int y) {
        for (const auto& f : FIELDS)
            if (y == f.rect.top && x >= f.rect.left && x <= f.rect.right) return true;
        return false;
    };
    const State defaults = capture();
    for (const ResultCase& c : CASES) {
        SCOPED_TRACE(c.name);
        State s = defaults;
        c.start(s);
        load(s);
        tigrun::Anzeige();
        for (int y = 1; y <= shell::ROWS; ++y)
            for (int x = 1; x <= shell::COLS; ++x)
                if (!inside(x, y)) {
                    ASSERT_EQ(screen().at(x, y), drawn.at(x, y)) << "at (" << x << ", " << y << ")";
                }
    }
}

// A cleared field shows only the new text, also after a longer one.
TEST_F(Results, AShorterValueReplacesALongerOne) {
    load({100, 100, 0, 1, 100000});
    tigrun::Anzeige();
    tigrun::defaults();
    tigrun::Anzeige();
    EXPECT_EQ(cells_text(screen(), 8, 20, 8), "116.667 ");
    EXPECT_EQ(cells_text(screen(), 16, 9, 15), "1400 µA        ");
}

}  // namespace
}  // namespace tigrun_test
