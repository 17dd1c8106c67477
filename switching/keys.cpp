// The keys of the schematic screen: a plain letter raises its quantity, the
// same key with Alt lowers it; the load Rc goes by the cursor keys, in bigger
// steps with Alt and Ctrl. Each action only changes the state; the key loop
// redraws the results after it.
#include "switching/limits.h"
#include "switching/tigrun.h"
#include "shell/console/keys.h"
#include "shell/step.h"

namespace tigrun {
namespace {

using shell::step_down;
using shell::step_up;
namespace scan = shell::scan;

void ub_up() { step_up(Ub, 0.1, UB_RANGE.high); }
void ub_down() { step_down(Ub, 0.1, UB_RANGE.low); }
void uv_up() { step_up(Uv, 0.1, UV_RANGE.high); }
void uv_down() { step_down(Uv, 0.1, UV_RANGE.low); }
void ver_up() { step_up(Ver, 10, VER_RANGE.high); }
void ver_down() { step_down(Ver, 10, VER_RANGE.low); }
void rv_up() { step_up(irv, 1, RV_RANGE.high); }
void rv_down() { step_down(irv, 1, RV_RANGE.low); }
template <int step>
void rc_up() {
    step_up(Rc, step, RC_RANGE.high);
}
template <int step>
void rc_down() {
    step_down(Rc, step, RC_RANGE.low);
}

// codes: the plain keys; scan: the key after a 0 (Alt forms, cursor keys).
// In the order of all three programs: the supply and the transistor, the
// resistors from the base to the collector, the input voltage that sets
// the operating point.
// clang-format off
constexpr shell::KeyRow KEYS[] = {
    {"Bb", 0,               ub_up},
    {"",   scan::ALT_B,     ub_down},
    {"Vv", 0,               ver_up},
    {"",   scan::ALT_V,     ver_down},
    {"Rr", 0,               rv_up},
    {"",   scan::ALT_R,     rv_down},
    {"",   scan::UP,        rc_up<1>},
    {"",   scan::DOWN,      rc_down<1>},
    {"",   scan::ALT_UP,    rc_up<10>},
    {"",   scan::ALT_DOWN,  rc_down<10>},
    {"",   scan::CTRL_UP,   rc_up<1000>},
    {"",   scan::CTRL_DOWN, rc_down<1000>},
    {"Ee", 0,               uv_up},
    {"",   scan::ALT_E,     uv_down},
};
// clang-format on

}  // namespace

const std::span<const shell::KeyRow> keys = KEYS;

}  // namespace tigrun
