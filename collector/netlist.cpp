// solmir's design for ngspice: the divider, the collector at Ub, the
// selected emitter resistor (the fixed one or the trimmer) from the output
// to ground, and an input source through a coupling capacitor at the base.
#include <cstdio>

#include "collector/solmir.h"
#include "shell/netlist.h"

namespace solmir {
namespace {

// Large enough to pass 1 kHz into the divider's impedance unchanged.
constexpr long double COUPLING = 10e-6L;

}  // namespace

void netlist() {
    const Stage s = stage();
    const shell::Divider& d = s.divider;
    shell::spice_begin(shell::the_program(), Ub);
    shell::spice_comment(d.r1_given ? "R1 aus der Reihe, R2 berechnet"
                                    : "R2 aus der Reihe, R1 berechnet");
    shell::spice_part("R1", "ub", "b", d.r1_given ? d.given : d.computed);
    shell::spice_part("R2", "b", "0", d.r1_given ? d.computed : d.given);
    shell::spice_comment("der Kollektor an Ub");
    shell::spice_part("VC", "ub", "c", 0);
    shell::spice_comment(w_anze == 1 ? "Re: der Einstellregler" : "Re: der Festwiderstand");
    shell::spice_part("RE", "e", "0", s.Re);
    shell::spice_comment("NFein: Quelle ueber den Koppelkondensator an die Basis, NFaus an e");
    std::printf("VIN in 0 DC 0 AC 1\n");
    shell::spice_part("CIN", "in", "b", COUPLING);
    shell::spice_transistor(Ver, Ube, s.ic);

    shell::spice_operating_point("v(b) v(e) @q1[ic] @q1[ib]");
    shell::spice_screen(report, {"UBasis=", "Ue=", "Ic=", "I Basis="});
    shell::spice_gain("e", "b");
    shell::spice_screen(report, {"Verstärkung:"});
    shell::spice_end();
}

}  // namespace solmir
