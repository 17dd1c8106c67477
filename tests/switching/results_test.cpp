#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/console.h"
#include "switching/tigrun.h"
#include "tests/support/screen_text.h"
#include "tests/support/script_host.h"
#include "tests/switching/support.h"

namespace {

using shell::screen;
using testing_support::cells_text;
using tigrun_test::field_named;
using tigrun_test::field_text;
using tigrun_test::FIELDS;

class TigrunResults : public testing_support::ConsoleTest {
protected:
    TigrunResults() {
        tigrun::defaults();
        tigrun::drawing();
        tigrun::gelb();
    }
    // Every field's text, in the order of FIELDS.
    static std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& f : FIELDS) out.push_back(field_text(screen(), f));
        return out;
    }
};

struct Inputs {
    long double Ub, Uv, irv, Rc, Ver;
};

void set(const Inputs& in) {
    tigrun::Ub = in.Ub;
    tigrun::Uv = in.Uv;
    tigrun::irv = in.irv;
    tigrun::Rc = in.Rc;
    tigrun::Ver = in.Ver;
}

struct ShownCase {
    const char* name;
    Inputs in;
    // Ub, Ub ein, Uein, Ver, Rv, Rc, Ibasis, Ic, m
    const char* shown[9];
};

// Values from the ends of every range. A text longer than its field is cut
// at the field's right edge.
const ShownCase SHOWN[] = {
    {"defaults", {5.0, 2.0, 73, 1000, 400},
     {"5.0 V", "5.0 V", "2.0 V", "400", "1.000 Kohm", "1.000 Kohm", "1400 µA", "4.800 mA", "116.667"}},
    {"lower voltage limits", {0.8, 0.9, 73, 1000, 400},
     {"0.8 V", "0.8 V", "0.9 V", "400", "1.000 Kohm", "1.000 Kohm", " 300 µA", "0.600 mA", "200.000"}},
    {"Rv at index 0", {5.0, 2.0, 0, 1000, 400},
     {"5.0 V", "5.0 V", "2.0 V", "400", "0.000 Kohm", "1.000 Kohm", "14000000000 µA", "4.800 mA",
      "11666666"}},
    {"Rv at index 169", {5.0, 2.0, 169, 1000, 400},
     {"5.0 V", "5.0 V", "2.0 V", "400", "10000.000 Kohm", "1.000 Kohm", "   0 µA", "4.800 mA", "0.012"}},
    {"upper limits", {100, 100, 169, 1000000, 100000},
     {"100.0 V", "100.0 V", "100.0 V", "100000", "10000.000 Kohm", "1000.000 Kohm", "  10 µA", "0.100 mA",
      "9959.920"}},
    {"base current fills its field", {5.0, 100, 0, 1, 10},
     {"5.0 V", "5.0 V", "100.0 V", " 10", "0.000 Kohm", "0.001 Kohm", "994000000000 µA", "4800.000 mA",
      "2070833."}},
    {"lowest load and gain", {0.8, 0.9, 73, 1, 10},
     {"0.8 V", "0.8 V", "0.9 V", " 10", "1.000 Kohm", "0.001 Kohm", " 300 µA", "600.000 mA", "0.005"}},
};

TEST_F(TigrunResults, FieldsShowTheInputsAndResults) {
    for (const ShownCase& c : SHOWN) {
        SCOPED_TRACE(c.name);
        set(c.in);
        tigrun::Anzeige();
        for (int k = 0; k < 9; ++k) EXPECT_EQ(field_text(screen(), FIELDS[k]), c.shown[k]) << FIELDS[k].name;
    }
}

TEST_F(TigrunResults, FieldsHaveTheirColoursOnTheDrawingBackground) {
    struct { const char* field; int colour; } colours[] = {
        {"Ub", shell::GREEN}, {"Ub ein", shell::GREEN}, {"Uein", shell::GREEN},
        {"Ver", shell::BLUE}, {"Rv", shell::BROWN},     {"Rc", shell::BROWN},
        {"Ibasis", shell::RED}, {"Ic", shell::RED},     {"m", shell::LIGHTRED},
    };
    tigrun::Anzeige();
    for (const auto& c : colours) {
        const auto& f = field_named(c.field);
        for (int x = f.x; x < f.x + f.width; ++x) {
            const shell::Cell& cell = screen().at(x, f.y);
            if (cell.ch != U' ') {
                EXPECT_EQ(cell.fg, c.colour) << c.field << " at column " << x;
            }
            // Cleared to the drawing's light grey, text or not.
            EXPECT_EQ(cell.bg, shell::LIGHTGRAY) << c.field << " at column " << x;
        }
    }
}

TEST_F(TigrunResults, ResultsAreStoredForTheDefaults) {
    tigrun::Anzeige();
    const long double uv = 2.0, ub = 5.0;
    const long double ibasis = (uv - 0.6) / 1000;
    const long double ic = (ub - 0.2) / 1000;
    EXPECT_EQ(tigrun::Ibasis, ibasis);
    EXPECT_EQ(tigrun::Ic, ic);
    EXPECT_EQ(tigrun::m, ibasis * 400 / ic);
}

// With the lowest voltages both currents stay positive.
TEST_F(TigrunResults, LowerLimitsGivePositiveCurrents) {
    set({0.8, 0.9, 73, 1000, 400});
    tigrun::Anzeige();
    EXPECT_GT(tigrun::Ibasis, 0);
    EXPECT_GT(tigrun::Ic, 0);
    // The limits are the double values of 0.8 and 0.9, widened.
    const long double ub = 0.8, uv = 0.9;
    EXPECT_EQ(tigrun::Ic, (ub - 0.2) / 1000);
    EXPECT_EQ(tigrun::Ibasis, (uv - 0.6) / 1000);
}

TEST_F(TigrunResults, IndexZeroDividesByTheNearZeroResistor) {
    tigrun::irv = 0;
    tigrun::Anzeige();
    const long double uv = 2.0;
    EXPECT_EQ(tigrun::Ibasis, (uv - 0.6) / 0.0001);
    EXPECT_NEAR(static_cast<double>(tigrun::Ibasis), 14000.0, 1e-6);
}

// The product comes first: a doubled gain doubles m exactly.
TEST_F(TigrunResults, OverdriveIsProportionalToTheGain) {
    tigrun::Anzeige();
    const long double m400 = tigrun::m;
    const auto before = texts();
    for (long double factor : {2.0, 4.0, 0.5}) {
        tigrun::Ver = 400 * factor;
        tigrun::Anzeige();
        EXPECT_EQ(tigrun::m, m400 * factor);
        const auto after = texts();
        EXPECT_EQ(after[6], before[6]) << "base current";
        EXPECT_EQ(after[7], before[7]) << "collector current";
    }
    tigrun::Ver = 1200;
    tigrun::Anzeige();
    EXPECT_EQ(field_text(screen(), field_named("m")), "350.000");
}

struct ChangeCase {
    const char* name;
    void (*change)();
    std::set<std::string> changed;
};

const ChangeCase CHANGES[] = {
    {"Rc", [] { tigrun::Rc = 2200; }, {"Rc", "Ic", "m"}},
    {"Rv", [] { tigrun::irv = 97; }, {"Rv", "Ibasis", "m"}},
    {"Ub", [] { tigrun::Ub = 12.0; }, {"Ub", "Ub ein", "Ic", "m"}},
    {"Uein", [] { tigrun::Uv = 5.0; }, {"Uein", "Ibasis", "m"}},
    {"gain", [] { tigrun::Ver = 100; }, {"Ver", "m"}},
};

TEST_F(TigrunResults, AnInputChangesOnlyTheFieldsThatDependOnIt) {
    for (const ChangeCase& c : CHANGES) {
        SCOPED_TRACE(c.name);
        tigrun::defaults();
        tigrun::Anzeige();
        const auto before = texts();
        c.change();
        tigrun::Anzeige();
        const auto after = texts();
        for (int k = 0; k < 9; ++k) {
            const bool expected = c.changed.count(FIELDS[k].name) > 0;
            EXPECT_EQ(after[k] != before[k], expected) << FIELDS[k].name << ": " << before[k] << " -> " << after[k];
        }
    }
}

// Outside the nine fields the screen is the drawing as it was, also when a
// value runs past the end of its field.
TEST_F(TigrunResults, NothingOutsideTheFieldsIsTouched) {
    const shell::Screen drawn = screen();
    auto inside = [](int x, int y) {
        for (const auto& f : FIELDS)
            if (y == f.y && x >= f.x && x < f.x + f.width) return true;
        return false;
    };
    for (const ShownCase& c : SHOWN) {
        SCOPED_TRACE(c.name);
        set(c.in);
        tigrun::Anzeige();
        for (int y = 1; y <= shell::ROWS; ++y)
            for (int x = 1; x <= shell::COLS; ++x)
                if (!inside(x, y)) {
                    ASSERT_EQ(screen().at(x, y), drawn.at(x, y)) << "at (" << x << ", " << y << ")";
                }
    }
}

// A cleared field shows only the new text, also after a longer one.
TEST_F(TigrunResults, AShorterValueReplacesALongerOne) {
    set({100, 100, 0, 1, 100000});
    tigrun::Anzeige();
    tigrun::defaults();
    tigrun::Anzeige();
    EXPECT_EQ(cells_text(screen(), 8, 20, 8), "116.667 ");
    EXPECT_EQ(cells_text(screen(), 16, 9, 15), "1400 µA        ");
}

}  // namespace
