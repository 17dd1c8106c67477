#include "collector/state.h"

namespace solmir {

long double Ub, Ue, Ube, Ver;
long double ir1, ir2, ire, irp;
long double Iq;
long double h_ir1, h_ir2, h_ire;

std::uint8_t reihe, w_anzj, w_anze, w_anzr;

void defaults() {
    Ub = 5.0;
    ir1 = 65;  // 220 kOhm in E12
    ir2 = 68;  // 390 kOhm
    w_anzr = 2;
    w_anze = 2;
    w_anzj = 1;
    ire = 49;  // 10 kOhm
    irp = 7;   // 10 kOhm trimmer
    Ver = 400;
    Ube = 0.6;
    reihe = 1;
}

}  // namespace solmir
