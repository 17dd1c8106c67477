// vardek's design for ngspice: the divider, Rc, Re and the trimmer split at
// its wiper with the electrolytic capacitor from the wiper to ground, and
// an input source through a coupling capacitor at the base; the
// capacitors those of the closer calculation.
#include <cstdio>

#include "emitter/vardek.h"
#include "shell/netlist.h"

namespace vardek {
namespace {

// The drawing's electrolytic capacitor where there is no trimmer for it to
// bypass: it stays as drawn and does nothing.
constexpr long double ELKO = 5e-6L;

}  // namespace

const char* netlist(const shell::Signal& signal) {
    const Closer d = closer_design(signal);
    if (!d.bias.positive) return "berechneter Widerstand <= 0: keine Netzliste, siehe --report";
    const Stage s = stage();
    shell::spice_begin(shell::the_program(), Ub);
    shell::spice_divider(s.divider);
    shell::spice_part("RC", "ub", "c", s.Rc);
    shell::spice_part("RE", "e", "p", s.Re);
    shell::spice_comment("Einstellregler Rp, am Schleifer w geteilt (hier in der Mitte),");
    shell::spice_comment("der Elko vom Schleifer nach Masse");
    shell::spice_part("RPA", "p", "w", s.Rp / 2);
    shell::spice_part("RPB", "w", "0", s.Rp / 2);
    shell::spice_part("CE", "w", "0", d.caps.has_ce ? d.caps.ce : ELKO);
    shell::spice_input(signal, d.caps.cin);
    shell::spice_load(signal, "c", d.caps.cout);
    shell::spice_transistor(Ver, Ube, s.ic);

    shell::spice_operating_point("v(b) v(e) v(c) @q1[ic] @q1[ib]");
    shell::spice_screen(report, {"UBasis=", "Ue=", "Uc=", "Ic=", "I Basis="});
    shell::spice_gain("c", "b");
    shell::spice_screen(report, {"Verstärkung:"});
    shell::spice_end();
    return nullptr;
}

}  // namespace vardek
