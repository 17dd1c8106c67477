// The results pass: every value field as text on the screen, for the
// worked examples and for the inputs that lead to impossible results.
#include <gtest/gtest.h>

#include <string>

#include "shell/console/keys.h"
#include "shell/console/screen.h"
#include "tests/collector/support.h"
#include "tests/support/screen_text.h"
#include "shell/real/real.h"

namespace solmir_test {
namespace {

namespace scan = shell::scan;

// clang-format off
const ResultCase CASES[] = {
    // The trimmer counts in the input impedance even with the fixed
    // resistor selected: without it the field would read 131.9 Kohm.
    {"defaults", none, {}, every_field(DEFAULT_FIELDS)},
    {"R1 one step up", none, {key('1')},
     {{R1, "270.0000 Kohm"}, {R2, "440.5263 Kohm"}, {IQ, "7.037 µA"}, {IMP, "164.0 Kohm"}}},
    {"R1 two steps up, cross current too small", none, {key('1'), key('1')},
     {{R1, "330.0000 Kohm"}, {R2, "538.4211 Kohm"}, {IQ, "FEHLER! Iq zu klein"},
      {IMP, "199.5 Kohm"}, {IBASIS, "0.625 µA"}}},
    {"R2 given, stepped up and back", none, {key('2'), ext(scan::ALT_2)},
     {{R2, "390.0000 Kohm"}, {R1, "239.0323 Kohm"}, {IQ, "7.949 µA"}, {IMP, "145.5 Kohm"}}},
    // Ue by hand moves the base voltage only; the current stays that of
    // the half-supply point.
    {"Ue set by hand to 3.00 V", none, times(key('j'), 10),
     {{UE, "3.00 V"}, {UBASIS, "3.600 V"}, {IC, "0.250 mA"}, {IBASIS, "0.625 µA"},
      {R2, "565.7143 Kohm"}, {IQ, "6.364 µA"}, {IMP, "155.3 Kohm"}, {UB, "5.0 V"}}},
    {"Ue back to half the supply", none, times(key('j'), 10) + key('h'),
     every_field(DEFAULT_FIELDS)},
    {"trimmer at 0.0001 ohm gives 25 kA", none, times(ext(scan::ALT_P), 7),
     {{RE, "0.0000 Kohm"}, {IC, "25000000.000 mA"}, {IBASIS, "62500000.000 µA"},
      {IQ, "FEHLER! Iq zu klein"}, {R2, "358.9474 Kohm"}, {IMP, "131.9 Kohm"}}},
    // 136.0 counts the fixed 10 kOhm beside the trimmer; the trimmer
    // alone would give 135.9.
    {"trimmer at 100 kOhm", none, times(key('p'), 3),
     {{RE, "100.0000 Kohm"}, {IC, "0.025 mA"}, {IQ, "8.636 µA"}, {IMP, "136.0 Kohm"}}},
    {"fixed resistor selected again", none, times(key('p'), 3) + ext(scan::ALT_E),
     {{RE, "8.2000 Kohm"}, {IC, "0.305 mA"}}},
    {"Ub 100 V", none, times(key('b'), 960),
     {{UB, "100.0 V"}, {UE, "½Ub=50.00 V"}, {IC, "5.000 mA"}, {UBASIS, "50.600 V"},
      {IBASIS, "12.500 µA"}, {R2, "225.3441 Kohm"}, {IQ, "224.545 µA"}, {IMP, "109.8 Kohm"}}},
    // Alt+B in half-supply mode goes down to 1 V, below the base voltage.
    {"base voltage above the supply, R1 given", none, times(ext(scan::ALT_B), 45),
     {{UB, "1.0 V"}, {UE, "½Ub=0.50 V"}, {UBASIS, "1.100 V"}, {IC, "0.050 mA"},
      {IBASIS, "0.125 µA"}, {R1, "220.0000 Kohm"}, {R2, "-2420.0000 Kohm"},
      {IQ, "FEHLER! Iq zu klein"}, {IMP, "234.9 Kohm"}}},
    {"base voltage above the supply, R2 given", none,
     Keys{key('2'), ext(scan::ALT_2)} + times(ext(scan::ALT_B), 45),
     {{R2, "390.0000 Kohm"}, {R1, "-35.4545 Kohm"}, {IQ, "2.821 µA"}, {IMP, "-39.2 Kohm"}}},
    {"E24 keeps every value", none, {key('i')},
     with(every_field(DEFAULT_FIELDS), {{LABEL, "E24"}})},
    {"R1 one step up in E24", none, {key('i'), key('1')},
     {{LABEL, "E24"}, {R1, "240.0000 Kohm"}, {R2, "391.5789 Kohm"}, {IQ, "7.917 µA"},
      {IMP, "146.1 Kohm"}}},
};
// clang-format on

class Results : public StateTest {};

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

TEST_F(Results, EachFieldInItsColourOnTheDrawingBackground) {
    solmir::drawing();
    solmir::Anzeige();
    for (int f = 0; f < FIELD_COUNT; ++f) {
        const testing_support::FieldSpec& p = FIELDS[f];
        // The cells of the text; the cleared rest keeps the colour before.
        const int width = testing_support::cells_of(shown(Field(f)));
        EXPECT_TRUE(testing_support::colours_are(shell::screen(), p.rect.left, p.rect.top, width,
                                                 p.colour, shell::LIGHTGRAY))
            << "field " << f;
    }
}

TEST_F(Results, HalfSupplyModeWritesUeBackOnEveryPass) {
    solmir::drawing();
    solmir::Anzeige();
    for (const char* keys : {"bbb", "u", "iw"}) {
        press(typed(keys));
        solmir::Anzeige();
        EXPECT_EQ(solmir::Ue, solmir::Ub / 2) << keys;
    }
}

// Numbers exact in binary put Iq at exactly ten times the base current,
// which is still enough: Ub 4 V, Ue 2 V, Ube 0.75 V, R1 = Re = 1 Ohm, Ver 16.
TEST_F(Results, CrossCurrentOfExactlyTenTimesTheBaseCurrentIsEnough) {
    solmir::drawing();
    solmir::Ub = 4;
    solmir::Ube = 0.75;
    solmir::ir1 = 1;
    solmir::ire = 1;
    solmir::Ver = 16;
    solmir::Anzeige();
    ASSERT_EQ(shown(IBASIS), "125000.000 µA");
    EXPECT_EQ(shown(IQ), "1250000.000 µA");
}

// Ub equal to the base voltage leaves no voltage across R1; the divider
// resistor that would be infinite shows as an error, nothing breaks.
TEST_F(Results, NoVoltageAcrossR1) {
    solmir::drawing();
    solmir::Ub = 2 * static_cast<Real>(0.6);  // Ue = Ub / 2, UBasis = Ube + Ue = Ub
    solmir::Anzeige();
    EXPECT_EQ(shown(R2), "FEHLER!");
    EXPECT_EQ(shown(IQ), "FEHLER! Iq zu klein");
    EXPECT_EQ(shown(R1), "220.0000 Kohm");
    EXPECT_EQ(shown(IMP), "214.1 Kohm");  // the infinite R2 drops out

    solmir::w_anzr = 1;
    solmir::Anzeige();
    EXPECT_EQ(shown(R1), "0.0000 Kohm");
    EXPECT_EQ(shown(IMP), "0.0 Kohm");  // R1 of zero shorts the input
    EXPECT_EQ(shown(R2), "390.0000 Kohm");
}

}  // namespace
}  // namespace solmir_test
