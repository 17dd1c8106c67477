/*
 * Defines the shared inputs and results; reset leaves Rc at 0, which Anzeige divides by, so values
 * must be set before it runs.
 */
#include "switching/state.h"
#include "shell/real/real.h"

namespace tigrun {

Real Ub, Uv, irv, Rc, Ver;
Real Ibasis, Ic, m;

void reset() {
    Ub = Uv = irv = Rc = Ver = 0;
    Ibasis = Ic = m = 0;
}

void defaults() {
    Ub = 5.0;
    Uv = 2.0;
    irv = 73;  // 1 kOhm in E24
    Rc = 1000;
    Ver = 400;
}

}  // namespace tigrun
