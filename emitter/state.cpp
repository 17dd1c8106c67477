#include "emitter/state.h"
#include "shell/real/real.h"

namespace vardek {

Real Ub, Uc, Ube, Ver;
Real ir1, ir2, irc, ire, irp;
std::uint8_t reihe, w_anz, w_anzj;
Real Iq;
Real h_ir1, h_ir2, h_irc, h_ire;

namespace {

// In the order the switch records and searches them.
constexpr shell::SeriesResistor SWITCHED[] = {
    {&ir1, &h_ir1},
    {&ir2, &h_ir2},
    {&ire, &h_ire},
    {&irc, &h_irc},
};

}  // namespace

const shell::SeriesSet resistors = {.reihe = &reihe, .resistors = SWITCHED};

void reset() {
    Ub = Uc = Ube = Ver = 0;
    ir1 = ir2 = irc = ire = irp = 0;
    reihe = w_anz = w_anzj = 0;
    Iq = 0;
    h_ir1 = h_ir2 = h_irc = h_ire = 0;
}

void defaults() {
    Ub = 5;
    ir1 = 61;  // 100 kOhm in E12
    ir2 = 52;  // 18 kOhm
    w_anz = 2;
    w_anzj = 1;
    irc = 45;  // 4.7 kOhm
    ire = 31;  // 330 Ohm
    irp = 0;
    Ver = 400;
    Ube = 0.6;
    Uc = Ub / 2;
    reihe = 1;
}

}  // namespace vardek
