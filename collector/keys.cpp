// The keys of the schematic screen: a plain letter or digit raises its
// quantity, the same key with Alt lowers it. Each action only changes the
// state; the key loop redraws the results after it.
#include "collector/limits.h"
#include "collector/solmir.h"
#include "shell/console/keys.h"
#include "shell/step.h"
#include "shell/real/real.h"

namespace solmir {
namespace {

using shell::step_down;
using shell::step_up;
namespace scan = shell::scan;

// The index limit follows the series active at the moment of the key.
Real last_index() { return index_range().high; }

void ub_up() { step_up(Ub, 0.1, UB_RANGE.high); }
// In hand-set mode Ub keeps room for Ue, Ube and half a volt above them.
void ub_down() { step_down(Ub, 0.1, w_anzj == 2 ? Ue + Ube + UE_MARGIN : UB_RANGE.low); }
// Against the margin to the supply the step is taken back, not clamped.
void ube_up() {
    Ube += 0.01;
    if (Ube >= (Ub - Ue) - UE_MARGIN) Ube -= 0.01;
    if (Ube >= UBE_RANGE.high) Ube = UBE_RANGE.high;
}
void ube_down() { step_down(Ube, 0.01, UBE_RANGE.low); }
void ver_up() { step_up(Ver, 10, VER_RANGE.high); }
void ver_down() { step_down(Ver, 10, VER_RANGE.low); }

// Stepping a divider resistor makes it the given one.
void r1_up() {
    w_anzr = 2;
    step_up(ir1, 1, last_index());
}
void r1_down() {
    w_anzr = 2;
    step_down(ir1, 1, 0);
}
void r2_up() {
    w_anzr = 1;
    step_up(ir2, 1, last_index());
}
void r2_down() {
    w_anzr = 1;
    step_down(ir2, 1, 0);
}
// Stepping an emitter resistor selects it.
void re_up() {
    w_anze = 2;
    step_up(ire, 1, last_index());
}
void re_down() {
    w_anze = 2;
    step_down(ire, 1, 0);
}
void rp_up() {
    w_anze = 1;
    step_up(irp, 1, shell::TRIMMER_RANGE.high);
}
void rp_down() {
    w_anze = 1;
    step_down(irp, 1, 0);
}

// Stepping Ue leaves half-supply mode first.
void ue_up() {
    w_anzj = 2;
    step_up(Ue, 0.05, ue_range().high);
}
void ue_down() {
    w_anzj = 2;
    step_down(Ue, 0.05, ue_range().low);
}
void ue_half() {
    w_anzj = 1;
    Ue = Ub / 2;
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
    {"Ee", 0,           re_up},
    {"",   scan::ALT_E, re_down},
    {"Pp", 0,           rp_up},
    {"",   scan::ALT_P, rp_down},
    {"Jj", 0,           ue_up},
    {"",   scan::ALT_J, ue_down},
    {"Hh", scan::ALT_H, ue_half},
    {"Ii", scan::ALT_I, to_e24},
    {"Ww", scan::ALT_W, to_e12},
};
// clang-format on

}  // namespace

const std::span<const shell::KeyRow> keys = KEYS;

}  // namespace solmir
