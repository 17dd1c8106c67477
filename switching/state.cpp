#include "switching/state.h"

namespace tigrun {

long double Ub, Uv, irv, Rc, Ver;
long double Ibasis, Ic, m;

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
