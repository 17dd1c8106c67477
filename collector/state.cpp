#include "collector/state.h"
#include "shell/real/real.h"

namespace solmir {

Real Ub, Ue, Ube, Ver;
Real ir1, ir2, ire, irp;
std::uint8_t reihe, w_anzr, w_anzj, w_anze;
Real Iq;
Real h_ir1, h_ir2, h_ire;

namespace {

// In the order the switch records and searches them.
constexpr shell::SeriesResistor SWITCHED[] = {
    {&ir1, &h_ir1},
    {&ir2, &h_ir2},
    {&ire, &h_ire},
};

}  // namespace

const shell::SeriesSet resistors = {.reihe = &reihe, .resistors = SWITCHED};

void reset() {
    Ub = Ue = Ube = Ver = 0;
    ir1 = ir2 = ire = irp = 0;
    reihe = w_anzr = w_anzj = w_anze = 0;
    Iq = 0;
    h_ir1 = h_ir2 = h_ire = 0;
}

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
