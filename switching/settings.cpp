// What tigrun.rem holds, in file order.
#include "shell/settings.h"
#include "shell/tables.h"
#include "switching/tigrun.h"

namespace tigrun {

namespace {

constexpr shell::SettingsField fields[] = {
    shell::real_field(&Ub),
    shell::real_field(&irv),
    shell::real_field(&Uv),
    shell::real_field(&Rc),
    shell::real_field(&Ver),
};

bool within(long double v, long double low, long double high) { return v >= low && v <= high; }

}  // namespace

// Only values the keys could have set: the results divide by Rc and by
// Ub - 0.2, and Rv is looked up in the E24 table.
bool usable() {
    return within(Ub, 0.8, 100) && within(Uv, 0.9, 100) && within(irv, 0, shell::E24_LAST) &&
           within(Rc, 1, 1000000) && within(Ver, 10, 100000);
}

const shell::SettingsLayout settings = {"tigrun", fields, sizeof fields / sizeof fields[0], usable};

}  // namespace tigrun
