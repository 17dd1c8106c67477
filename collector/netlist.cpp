// solmir's design for ngspice: the divider, the collector at Ub, the
// selected emitter resistor (the fixed one or the trimmer) from the output
// to ground, and an input source through a coupling capacitor at the base;
// the capacitors those of the closer calculation.
#include <cstdio>

#include "collector/solmir.h"
#include "shell/netlist.h"

namespace solmir {

const char* netlist(const shell::Signal& signal) {
    const Closer d = closer_design(signal);
    if (!d.bias.positive) return "berechneter Widerstand <= 0: keine Netzliste, siehe --report";
    const Stage s = stage();
    shell::spice_begin(shell::the_program(), Ub);
    shell::spice_divider(s.divider);
    shell::spice_comment("der Kollektor an Ub");
    shell::spice_part("VC", "ub", "c", 0);
    shell::spice_comment(w_anze == 1 ? "Re: der Einstellregler" : "Re: der Festwiderstand");
    shell::spice_part("RE", "e", "0", s.Re);
    shell::spice_input(signal, d.caps.cin);
    shell::spice_load(signal, "e", d.caps.cout);
    shell::spice_transistor(Ver, Ube, s.ic);

    shell::spice_operating_point("v(b) v(e) @q1[ic] @q1[ib]");
    shell::spice_screen(report, {"UBasis=", "Ue=", "Ic=", "I Basis="});
    shell::spice_gain("e", "b");
    shell::spice_screen(report, {"Verstärkung:"});
    shell::spice_end();
    return nullptr;
}

}  // namespace solmir
