// The base divider of vardek and solmir: the resistor stepped last is given
// with its series value, the other one follows from the cross current.
#pragma once
#include "shell/real/real.h"

namespace shell {

struct Divider {
    bool r1_given;  // else R2 is given and R1 computed
    Real given;     // ohms
    Real computed;  // ohms
    Real Iq;        // cross current, A
};

Divider base_divider(bool r1_given, Real given, Real Ub, Real UBasis);

// R1 and R2 in kohm, then Iq in µA, or the warning where the divider
// carries less than ten times the base current.
void show_divider(const Divider& d, Real iBasis);

// The input impedance: both divider resistors and the emitter resistance Re
// seen through the current gain Ver, in parallel.
Real input_impedance(const Divider& d, Real Re, Real Ver);

}  // namespace shell
