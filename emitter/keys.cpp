// The keys of the schematic screen: a plain letter or digit raises its
// quantity, the same key with Alt lowers it. Each action only changes the
// state; the key loop redraws the results after it.
#include "emitter/vardek.h"
#include "shell/keys.h"
#include "shell/step.h"
#include "shell/tables.h"

namespace vardek {
namespace {

using shell::step_down;
using shell::step_up;
namespace scan = shell::scan;

// The index limit follows the series active at the moment of the key.
long double letzter() { return shell::series_last(reihe); }

void ub_auf() { step_up(Ub, 0.1, 100); }
// In hand-set mode Ub stays at least 0.5 V above Uc.
void ub_ab() { step_down(Ub, 0.1, w_anzj == 2 ? Uc + 0.5 : 1); }
void ube_auf() { step_up(Ube, 0.01, 0.9); }
void ube_ab() { step_down(Ube, 0.01, 0.55); }
void ver_auf() { step_up(Ver, 10, 1000); }
void ver_ab() { step_down(Ver, 10, 10); }

// Stepping a divider resistor makes it the given one.
void r1_auf() { w_anz = 2; step_up(ir1, 1, letzter()); }
void r1_ab() { w_anz = 2; step_down(ir1, 1, 0); }
void r2_auf() { w_anz = 1; step_up(ir2, 1, letzter()); }
void r2_ab() { w_anz = 1; step_down(ir2, 1, 0); }
void rc_auf() { step_up(irc, 1, letzter()); }
void rc_ab() { step_down(irc, 1, 0); }
void re_auf() { step_up(ire, 1, letzter()); }
void re_ab() { step_down(ire, 1, 0); }
void rp_auf() { step_up(irp, 1, shell::TRIMMER_LAST); }
void rp_ab() { step_down(irp, 1, 0); }

// Stepping Uc leaves half-supply mode first.
void uc_auf() { w_anzj = 2; step_up(Uc, 0.05, Ub - 0.5); }
void uc_ab() { w_anzj = 2; step_down(Uc, 0.05, 0.5); }
void uc_halb() { w_anzj = 1; Uc = Ub / 2; }

void auf_e24() { shell::reihe_umschalten(widerstaende, 2); }
void auf_e12() { shell::reihe_umschalten(widerstaende, 1); }

}  // namespace

// codes: the plain keys; scan: the key after a 0 (Alt forms).
const shell::KeyRow tasten[] = {
    {"Bb", 0,           ub_auf},
    {"",   scan::ALT_B, ub_ab},
    {"Uu", 0,           ube_auf},
    {"",   scan::ALT_U, ube_ab},
    {"Vv", 0,           ver_auf},
    {"",   scan::ALT_V, ver_ab},
    {"1",  0,           r1_auf},
    {"",   scan::ALT_1, r1_ab},
    {"2",  0,           r2_auf},
    {"",   scan::ALT_2, r2_ab},
    {"Cc", 0,           rc_auf},
    {"",   scan::ALT_C, rc_ab},
    {"Ee", 0,           re_auf},
    {"",   scan::ALT_E, re_ab},
    {"Pp", 0,           rp_auf},
    {"",   scan::ALT_P, rp_ab},
    {"Jj", 0,           uc_auf},
    {"",   scan::ALT_J, uc_ab},
    {"Hh", scan::ALT_H, uc_halb},
    {"Ii", scan::ALT_I, auf_e24},
    {"Ww", scan::ALT_W, auf_e12},
};
const int tasten_count = sizeof tasten / sizeof tasten[0];

}  // namespace vardek
