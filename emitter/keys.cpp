// The keys of the schematic screen: a plain letter or digit raises its
// quantity, the same key with Alt lowers it. Each action only changes the
// state; the key loop redraws the results after it.
#include "emitter/limits.h"
#include "emitter/vardek.h"
#include "shell/console/keys.h"
#include "shell/step.h"
#include "shell/real/real.h"

namespace vardek {
namespace {

using shell::step_down;
using shell::step_up;
namespace scan = shell::scan;

// The index limit follows the series active at the moment of the key.
Real last_index() { return index_range().high; }

void ub_up() { step_up(Ub, 0.1, UB_RANGE.high); }
// In hand-set mode Ub stays at least 0.5 V above Uc.
void ub_down() { step_down(Ub, 0.1, w_anzj == 2 ? Uc + UC_MARGIN : UB_RANGE.low); }
void ube_up() { step_up(Ube, 0.01, UBE_RANGE.high); }
void ube_down() { step_down(Ube, 0.01, UBE_RANGE.low); }
void ver_up() { step_up(Ver, 10, VER_RANGE.high); }
void ver_down() { step_down(Ver, 10, VER_RANGE.low); }

// Stepping a divider resistor makes it the given one.
void r1_up() {
    w_anz = 2;
    step_up(ir1, 1, last_index());
}
void r1_down() {
    w_anz = 2;
    step_down(ir1, 1, 0);
}
void r2_up() {
    w_anz = 1;
    step_up(ir2, 1, last_index());
}
void r2_down() {
    w_anz = 1;
    step_down(ir2, 1, 0);
}
void rc_up() { step_up(irc, 1, last_index()); }
void rc_down() { step_down(irc, 1, 0); }
void re_up() { step_up(ire, 1, last_index()); }
void re_down() { step_down(ire, 1, 0); }
void rp_up() { step_up(irp, 1, shell::TRIMMER_RANGE.high); }
void rp_down() { step_down(irp, 1, 0); }

// Stepping Uc leaves half-supply mode first.
void uc_up() {
    w_anzj = 2;
    step_up(Uc, 0.05, uc_range().high);
}
void uc_down() {
    w_anzj = 2;
    step_down(Uc, 0.05, uc_range().low);
}
void uc_half() {
    w_anzj = 1;
    Uc = Ub / 2;
}

void to_e24() { shell::reihe_umschalten(resistors, 2); }
void to_e12() { shell::reihe_umschalten(resistors, 1); }

// codes: the plain keys; scan: the key after a 0 (Alt forms). In the order
// of all three programs: the supply and the transistor, the resistors from
// the divider down to the emitter, the voltage that sets the operating
// point, the series switch last.
// clang-format off
constexpr shell::KeyRow KEYS[] = {
    {"Bb", 0,           ub_up},
    {"",   scan::ALT_B, ub_down},
    {"Uu", 0,           ube_up},
    {"",   scan::ALT_U, ube_down},
    {"Vv", 0,           ver_up},
    {"",   scan::ALT_V, ver_down},
    {"1",  0,           r1_up},
    {"",   scan::ALT_1, r1_down},
    {"2",  0,           r2_up},
    {"",   scan::ALT_2, r2_down},
    {"Cc", 0,           rc_up},
    {"",   scan::ALT_C, rc_down},
    {"Ee", 0,           re_up},
    {"",   scan::ALT_E, re_down},
    {"Pp", 0,           rp_up},
    {"",   scan::ALT_P, rp_down},
    {"Jj", 0,           uc_up},
    {"",   scan::ALT_J, uc_down},
    {"Hh", scan::ALT_H, uc_half},
    {"Ii", scan::ALT_I, to_e24},
    {"Ww", scan::ALT_W, to_e12},
};
// clang-format on

}  // namespace

const std::span<const shell::KeyRow> keys = KEYS;

}  // namespace vardek
