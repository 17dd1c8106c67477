// vardek's design for ngspice: the divider, Rc, Re and the trimmer split at
// its wiper with the electrolytic capacitor from the wiper to ground, and
// an input source through a coupling capacitor at the base.
#include <cstdio>

#include "emitter/vardek.h"
#include "shell/netlist.h"

namespace vardek {
namespace {

// The capacitors: the drawing's electrolytic one, and one at the input
// large enough to pass 1 kHz into the divider's impedance unchanged.
constexpr long double ELKO = 5e-6L;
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
    shell::spice_part("RC", "ub", "c", s.Rc);
    shell::spice_part("RE", "e", "p", s.Re);
    shell::spice_comment("Einstellregler Rp, am Schleifer w geteilt (hier in der Mitte),");
    shell::spice_comment("der Elko vom Schleifer nach Masse");
    shell::spice_part("RPA", "p", "w", s.Rp / 2);
    shell::spice_part("RPB", "w", "0", s.Rp / 2);
    shell::spice_part("CE", "w", "0", ELKO);
    shell::spice_comment("NFein: Quelle ueber den Koppelkondensator an die Basis");
    std::printf("VIN in 0 DC 0 AC 1\n");
    shell::spice_part("CIN", "in", "b", COUPLING);
    shell::spice_transistor(Ver, Ube, s.ic);

    shell::spice_operating_point("v(b) v(e) v(c) @q1[ic] @q1[ib]");
    shell::spice_screen(report, {"UBasis=", "Ue=", "Uc=", "Ic=", "I Basis="});
    shell::spice_gain("c", "b");
    shell::spice_screen(report, {"Verstärkung:"});
    shell::spice_end();
}

}  // namespace vardek
