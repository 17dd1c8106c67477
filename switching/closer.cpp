// tigrun's closer calculation: the netlist's transistor driven through Rv,
// both junctions, so the switched-on Uce follows from the currents rather
// than the screen's fixed 0.2 V.
#include <cstdio>

#include "shell/closer.h"
#include "shell/resistors/tables.h"
#include "switching/tigrun.h"

namespace tigrun {
namespace {

using shell::closer_hint;
using shell::closer_power;
using shell::closer_quantity;
using shell::wide;

// The forced current gain a switch is sized for, and the screen's own
// floor for m.
constexpr long double FORCED_GAIN = 10;
constexpr long double M_LEAST = 3;

}  // namespace

shell::OperatingPoint closer_point() {
    const shell::Transistor t = shell::netlist_transistor(Ver, UBE, Ic);
    return shell::operating_point({wide(Uv), wide(wert24(irv)), 0, wide(Ub), wide(Rc)}, t);
}

void closer(const shell::Signal&) {
    shell::closer_heading(
        "Nachrechnung: beide Übergänge, UBE = UT·ln(Ic/IS) mit IS der Netzliste, 27 °C");
    const shell::OperatingPoint op = closer_point();
    const long double Rv = wide(wert24(irv)), ic = op.ic;
    closer_quantity("Ic=", ic, "A");
    closer_quantity("I Basis=", op.ib, "A");
    closer_quantity("UBasis=", op.UBasis, "V");
    closer_quantity("Uce=", op.Uc, "V");
    const long double forced = ic / FORCED_GAIN;
    closer_quantity("I Basis für ß=10=", forced, "A");
    closer_quantity("Rv für ß=10=", (wide(Uv) - op.ube) / forced, "Ohm");
    const long double m_third = wide(Ibasis) * (wide(Ver) / 3) / wide(Ic);
    closer_quantity("m bei ß/3=", m_third, "");
    closer_power("Transistor", op.Uc * ic + op.ube * op.ib, false);
    closer_power("Rv", op.ib * op.ib * Rv, true);
    closer_power("Rc", ic * ic * wide(Rc), true);
    shell::closer_text("Kondensatoren=", "keine (ein Schalter)");
    if (wide(m) < M_LEAST)
        closer_hint(
            "m: %.3Lf liegt unter 3, ein Transistor mit kleinerem ß schaltet nicht "
            "durch; Rv kleiner wählen, höchstens %.4Lg Ohm für m = 3",
            wide(m), Rv * wide(m) / M_LEAST);
    if (!op.saturated())
        closer_hint("nicht durchgeschaltet: Uce %.3Lf V statt um 0,2 V; Rv kleiner wählen", op.Uc);
    shell::closer_hints();
}

}  // namespace tigrun
