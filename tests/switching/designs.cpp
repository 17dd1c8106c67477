// tigrun's designs beyond the screen: the defaults, the overdrive factor
// below 1 and about 3, and every range limit, from the defaults by keys.
// The switch's model holds only where the transistor saturates, which is
// what ngspice is there to show: no design is held to the screen's values.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/console/keys.h"
#include "switching/tigrun.h"
#include "tests/support/export.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_dir.h"

namespace testing_support {

namespace scan = shell::scan;

// Rv 220 kOhm: m = 0.53.
const Keys RV_220K = times(key('r'), 56);

std::span<const Design> program_designs() {
    // clang-format off
    static const Design DESIGNS[] = {
        {"defaults",                 {},                                 false},
        {"m below 1 Rv 220 kOhm",    RV_220K,                            false},
        {"m about 3 Rv 39 kOhm",     times(key('r'), 38),                false},
        {"Ub highest",               times(key('b'), 1000),              false},
        {"Ub lowest",                times(ext(scan::ALT_B), 1000),      false},
        {"Uein highest",             times(key('e'), 1000),              false},
        {"Uein lowest",              times(ext(scan::ALT_E), 1000),      false},
        {"Ver highest",              times(key('v'), 10000),             false},
        {"Ver lowest",               times(ext(scan::ALT_V), 100),       false},
        {"Rv highest",               times(key('r'), 200),               false},
        {"Rv lowest",                times(ext(scan::ALT_R), 200),       false},
        {"Rc highest",               times(ext(scan::CTRL_UP), 2000),    false},
        {"Rc lowest",                times(ext(scan::CTRL_DOWN), 10),    false},
    };
    // clang-format on
    return DESIGNS;
}

Quiescent program_quiescent() { return {tigrun::Ic, tigrun::UBE, 0}; }

namespace {

// With the real current gain, a base current that does not saturate the
// transistor leaves the collector current well below the screen's.
TEST(Overdrive, BelowOneLeavesTheCollectorCurrentWellBelowTheScreens) {
    ScratchDir dir("tigrun");
    ScriptHost host;
    host.plain(' ').keys(RV_220K);
    run_flow(host);
    ASSERT_NEAR(static_cast<double>(tigrun::m), 0.53, 0.01);
    const Output n = run_command({program_exe(), "--spice", dir.rem_file().string()});
    ASSERT_EQ(n.status, 0) << n.err;
    const Spice spice = run_ngspice(n.out);
    ASSERT_TRUE(spice.values.count("@q1[ic]")) << spice.run.out;
    EXPECT_LT(spice.values.at("@q1[ic]"), 0.6 * static_cast<double>(tigrun::Ic));
}

}  // namespace
}  // namespace testing_support
