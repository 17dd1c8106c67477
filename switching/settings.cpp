// What tigrun.rem holds, in file order (158 bytes with the trailer).
#include "switching/tigrun.h"
#include "shell/resistors/tables.h"

namespace tigrun {
namespace {

using shell::real_field;
using shell::within;

constexpr shell::SettingsField FIELDS[] = {
    real_field(&Ub),   //  0
    real_field(&irv),  // 10
    real_field(&Uv),   // 20
    real_field(&Rc),   // 30
    real_field(&Ver),  // 40
};

// Only values the keys could have set: the results divide by Rc and by
// Ub - 0.2, and Rv is looked up in the E24 table.
bool usable() {
    return within(Ub, 0.8, 100) && within(Uv, 0.9, 100) && within(irv, 0, shell::E24_LAST) &&
           within(Rc, 1, 1000000) && within(Ver, 10, 100000);
}

}  // namespace

const shell::SettingsLayout settings = {.name = "tigrun", .fields = FIELDS, .usable = usable};

}  // namespace tigrun
