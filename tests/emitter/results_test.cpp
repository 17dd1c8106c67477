// The value fields after key sequences from the defaults, read off the
// in-memory screen.
#include <gtest/gtest.h>

#include "emitter/vardek.h"
#include "shell/console/keys.h"
#include "shell/resistors/tables.h"
#include "tests/emitter/support.h"
#include "tests/support/screen_text.h"
#include "tests/support/test_name.h"
#include "shell/real/real.h"

namespace vardek_test {
namespace {

namespace scan = shell::scan;

class Results : public StateTest {};

const ResultCase CASES[] = {
    {"defaults", none, {}, every_field(DEFAULT_FIELDS)},
    {"four p: trimmer 1 kOhm",
     none,
     typed("pppp"),
     {{RP, "1.000 Kohm"},
      {GAIN, "3.5-14.2"},
      {LIMIT, ""},
      {UE, "0.707 V"},
      {UBASIS, "1.307 V"},
      {R2, "35.4077 Kohm"},
      {IQ, "36.926 µA"},
      {IMP, "24.9 Kohm"}}},
    {"twelve e: Re 3.3 kOhm", none, typed("eeeeeeeeeeee"), {{RE, "3.3000 Kohm"}, {GAIN, "1.4"}}},
    {"thirteen e: Re too large for Rc",
     none,
     typed("eeeeeeeeeeeee"),
     {{RE, "3.9000 Kohm"},
      {GAIN, "FEHLER!"},
      {LIMIT, ""},
      {R2, "115.0046 Kohm"},
      {IQ, "23.255 µA"},
      {IMP, "51.7 Kohm"}}},
    {"eighteen Alt+E: both gains limited",
     none,
     times(ext(scan::ALT_E), 18),
     {{RE, "0.0100 Kohm"}, {GAIN, "400.0"}, {LIMIT, "Verstärkungsgrenze!"}}},
    {"five 1: R1 270 kOhm",
     none,
     typed("11111"),
     {{R1, "270.0000 Kohm"}, {R2, "49.5669 Kohm"}, {IQ, "15.646 µA"}}},
    {"six 1: cross current too small",
     none,
     typed("111111"),
     {{R1, "330.0000 Kohm"},
      {IQ, "FEHLER! Iq zu klein"},
      {R2, "60.5817 Kohm"},
      {IMP, "36.9 Kohm"}}},
    {"Alt+2 then 2: R2 given",
     none,
     ext(scan::ALT_2) + typed("2"),
     {{R2, "18.0000 Kohm"}, {R1, "98.0494 Kohm"}, {IQ, "43.085 µA"}, {IMP, "13.6 Kohm"}}},
    {"j: collector voltage by hand", none, typed("j"), {{UC, "2.55 V"}, {IC, "0.521 mA"}}},
    // A shorter text after a longer one leaves nothing of the old.
    {"back from the cross-current warning",
     none,
     typed("111111") + ext(scan::ALT_1),
     {{IQ, "15.646 µA"}, {R1, "270.0000 Kohm"}}},
    {"back from the gain limit",
     none,
     times(ext(scan::ALT_E), 18) + typed("eeeeeeeeeeeeeeeeee"),
     {{GAIN, "14.2"}, {LIMIT, ""}, {RE, "0.3300 Kohm"}}},
    {"back from FEHLER! in the gain",
     none,
     typed("eeeeeeeeeeeee") + ext(scan::ALT_E),
     {{GAIN, "1.4"}}},
    {"h after j: half supply again", none, typed("jjh"), {{UC, "½Ub=2.50 V"}, {IC, "0.532 mA"}}},
    {"E24 keeps the values",
     none,
     typed("i"),
     {{LABEL, "E24"}, {RE, "0.3300 Kohm"}, {RC, "4.7000 Kohm"}, {R1, "100.0000 Kohm"}}},
    {"E24 steps through its own table",
     none,
     typed("iec"),
     {{LABEL, "E24"}, {RE, "0.3600 Kohm"}, {RC, "5.1000 Kohm"}}},
    {"Ub at 100", none, typed(std::string(1000, 'b')), {{UB, "100.0 V"}, {UC, "½Ub=50.00 V"}}},
    {"Ub at 1, Uc follows", none, times(ext(scan::ALT_B), 50), {{UB, "1.0 V"}, {UC, "½Ub=0.50 V"}}},
    // The pair shows once V1 / V2 is above 1.01. Rc 10 kOhm, Re 6.8 kOhm, Rp
    // 100 Ohm: V1 = 1.4706, V2 = 1.4493, a ratio of 1.0147.
    {"gain ratio 1.0147 shows the pair",
     none,
     typed(std::string(16, 'e') + std::string(4, 'c') + "p"),
     {{RE, "6.8000 Kohm"}, {RC, "10.0000 Kohm"}, {RP, "0.100 Kohm"}, {GAIN, "1.4-1.5"}}},
    // Rc 18 kOhm, Re 12 kOhm, Rp 100 Ohm: V1 = 1.5, V2 = 1.4876, a ratio of
    // 1.0083, one figure.
    {"gain ratio 1.0083 shows one figure",
     none,
     typed(std::string(19, 'e') + std::string(7, 'c') + "p"),
     {{RE, "12.0000 Kohm"}, {RC, "18.0000 Kohm"}, {RP, "0.100 Kohm"}, {GAIN, "1.5"}}},
    {"Ube and gain at their upper limits",
     none,
     typed(std::string(40, 'u') + std::string(70, 'v')),
     {{UBE, "0.90 V"}, {VER, "1000"}}},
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

// The fields write inside their rectangles only: the drawing and the hot-key
// letters around them stay as drawn, whatever the values.
TEST_F(Results, FieldsTouchNothingOutsideTheirRectangles) {
    vardek::drawing();
    vardek::gelb();
    const shell::Screen drawn = shell::screen();
    for (const Keys& keys : {Keys{}, typed("111111"), times(ext(scan::ALT_E), 18), typed("j")}) {
        vardek::defaults();
        schematic_with(keys);
        for (int y = 1; y <= shell::ROWS; ++y)
            for (int x = 1; x <= shell::COLS; ++x) {
                bool inside = false;
                for (const testing_support::FieldSpec& f : FIELDS)
                    inside = inside || (x >= f.rect.left && x <= f.rect.right && y == f.rect.top);
                if (!inside) {
                    ASSERT_EQ(shell::screen().at(x, y), drawn.at(x, y))
                        << "cell (" << x << ", " << y << ")";
                }
            }
    }
}

// Anzeige writes Uc back while it follows half the supply, and Iq always.
TEST_F(Results, AnzeigeSetsUcInHalfSupplyModeOnly) {
    vardek::Ub = 7.3;
    vardek::Uc = 1;
    vardek::Anzeige();
    EXPECT_TRUE(same_bits(vardek::Uc, vardek::Ub / 2));
    vardek::w_anzj = 2;
    vardek::Uc = 1;
    vardek::Anzeige();
    EXPECT_TRUE(same_bits(vardek::Uc, 1));
}

// By hand: ic = 2.5 V / 4.7 kOhm = 0.53191 mA, UBasis = 0.6 V + 330 Ohm x ic
// = 0.775532 V, Iq = (5 V - UBasis) / 100 kOhm = 42.244680 uA.
TEST_F(Results, CrossCurrentIsKeptForTheRun) {
    vardek::Anzeige();
    EXPECT_NEAR(static_cast<double>(vardek::Iq), 42.244680e-6, 1e-12);
}

// With the base voltage equal to Ub no cross current flows while R1 is
// given: R2 has no finite value, and the cross current counts as too small.
TEST_F(Results, NoCrossCurrentAtAll) {
    vardek::drawing();
    vardek::w_anzj = 2;
    const Real Re = wert12(31) + potiwert(0);
    const Real Ue = Re * ((vardek::Ub - vardek::Uc) / wert12(45));
    vardek::Ube = vardek::Ub - Ue;
    ASSERT_TRUE(same_bits(vardek::Ube + Ue, vardek::Ub));
    vardek::Anzeige();
    EXPECT_TRUE(same_bits(vardek::Iq, 0));
    EXPECT_TRUE(field_shows(shell::screen(), R2, "FEHLER!"));
    EXPECT_TRUE(field_shows(shell::screen(), IQ, "FEHLER! Iq zu klein"));
    // R1 100 kOhm beside Re x Ver = 132 kOhm; the infinite R2 drops out.
    EXPECT_TRUE(field_shows(shell::screen(), IMP, "56.9 Kohm"));
}

}  // namespace
}  // namespace vardek_test
