// The emitter follower's state: the inputs the keys move, the values the
// results pass writes back, and the scratch values of the series switch.
#pragma once
#include <cstdint>

namespace solmir {

extern long double Ub;    // supply voltage, V
extern long double Ue;    // emitter voltage, V; follows Ub / 2 in half-supply mode
extern long double Ube;   // base-emitter voltage, V
extern long double Ver;   // current gain of the transistor
extern long double ir1;   // series index of R1, upper divider resistor
extern long double ir2;   // series index of R2, lower divider resistor
extern long double ire;   // series index of the fixed emitter resistor
extern long double irp;   // trimmer index, 0..10
extern long double Iq;    // cross current of the divider, A
extern long double h_ir1, h_ir2, h_ire;  // ohms while the series changes

extern std::uint8_t reihe;   // 1 = E12, 2 = E24
extern std::uint8_t w_anzj;  // 1 = Ue follows Ub / 2, 2 = Ue set by hand
extern std::uint8_t w_anze;  // 1 = trimmer, 2 = fixed emitter resistor
extern std::uint8_t w_anzr;  // 1 = R2 given, R1 computed; 2 = R1 given, R2 computed

// The start values. Ue, Iq and the scratch values have none: they keep what
// they hold when the start sequence runs again.
void defaults();

}  // namespace solmir
