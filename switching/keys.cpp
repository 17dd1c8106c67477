// The key table: a letter raises its quantity, Alt with it lowers it; the
// load Rc goes by the cursor keys, in bigger steps with Alt and Ctrl.
#include "shell/keys.h"
#include "shell/step.h"
#include "shell/tables.h"
#include "switching/tigrun.h"

namespace tigrun {

namespace {

constexpr long double RC_MIN = 1;
constexpr long double RC_MAX = 1000000;

void ub_auf() { shell::step_up(Ub, 0.1, 100); }
void ub_ab() { shell::step_down(Ub, 0.1, 0.8); }
void uv_auf() { shell::step_up(Uv, 0.1, 100); }
void uv_ab() { shell::step_down(Uv, 0.1, 0.9); }
void ver_auf() { shell::step_up(Ver, 10, 100000); }
void ver_ab() { shell::step_down(Ver, 10, 10); }
void rv_auf() { shell::step_up(irv, 1, shell::E24_LAST); }
void rv_ab() { shell::step_down(irv, 1, 0); }
template <int step> void rc_auf() { shell::step_up(Rc, step, RC_MAX); }
template <int step> void rc_ab() { shell::step_down(Rc, step, RC_MIN); }

namespace scan = shell::scan;

}  // namespace

const shell::KeyRow keys[] = {
    {"Bb", 0, ub_auf},
    {"", scan::ALT_B, ub_ab},
    {"Ee", 0, uv_auf},
    {"", scan::ALT_E, uv_ab},
    {"Vv", 0, ver_auf},
    {"", scan::ALT_V, ver_ab},
    {"Rr", 0, rv_auf},
    {"", scan::ALT_R, rv_ab},
    {"", scan::UP, rc_auf<1>},
    {"", scan::DOWN, rc_ab<1>},
    {"", scan::ALT_UP, rc_auf<10>},
    {"", scan::ALT_DOWN, rc_ab<10>},
    {"", scan::CTRL_UP, rc_auf<1000>},
    {"", scan::CTRL_DOWN, rc_ab<1000>},
};
const int key_count = sizeof keys / sizeof keys[0];

}  // namespace tigrun
