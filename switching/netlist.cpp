// tigrun's design for ngspice: the input Uein through Rv at the base, the
// load Rc from Ub to the collector, the emitter at ground. The model's IS
// is set for the screen's 0.6 V at the switched-on collector current, and
// ngspice shows whether the base current really switches the transistor on.
#include <cstdio>

#include "shell/netlist.h"
#include "shell/resistors/tables.h"
#include "switching/tigrun.h"

namespace tigrun {

const char* netlist(const shell::Signal&) {
    shell::spice_begin(shell::the_program(), Ub);
    shell::spice_comment("Uein ueber Rv an die Basis");
    shell::spice_part("VIN", "in", "0", Uv);
    shell::spice_part("RV", "in", "b", wert24(irv));
    shell::spice_part("RC", "ub", "c", Rc);
    shell::spice_comment("der Emitter an Masse");
    shell::spice_part("VE", "e", "0", 0);
    shell::spice_transistor(Ver, UBE, Ic);

    shell::spice_operating_point("v(b) v(c) @q1[ic] @q1[ib]");
    shell::spice_screen(report, {"Rv=", "Ic", "I Basis", "Übersteuerungsfaktor (m) ==>"});
    shell::spice_end();
    return nullptr;
}

}  // namespace tigrun
