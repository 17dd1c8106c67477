// solmir's closer calculation: the follower with the divider loaded by the
// base current, the emitter's own UT/Ic, the netlist's transistor; its gain
// at the netlist's frequency with the capacitors sized for fu.
#include <cmath>
#include <cstdio>

#include "collector/solmir.h"

namespace solmir {
namespace {

using shell::closer_hint;
using shell::closer_power;
using shell::closer_quantity;
using shell::closer_text;
using shell::Complex;
using shell::parallel;
using shell::wide;

// The emitter with the load through its capacitor, at hz.
Complex emitter_impedance(const Closer& d, const shell::Signal& s, long double hz) {
    // The load's path is its capacitor in series with rl, and that lies parallel to Re.
    if (!s.load) return d.Re;
    return parallel(Complex(d.Re), shell::capacitor(d.caps.cout, hz) + s.rl);
}

// Collector and base current both flow through the emitter, hence gm + gpi. With g = 0.04 and ze =
// 1000 ohms the gain is 40 / 41, about 0.98. Reads caps.cout, so size_capacitors must have run.
long double gain(const Closer& d, const shell::Signal& s) {
    const Complex ze = emitter_impedance(d, s, shell::NETLIST_HZ);
    const long double g = d.op.gm + d.op.gpi;
    return std::abs(g * ze / (1.0L + g * ze));
}

// Needs the operating point in d.op. Zin and Zout come before the capacitors, since each corner is
// set by the resistance in series with its capacitor.
void size_capacitors(Closer& d, const shell::Signal& s) {
    const long double ze = s.load ? parallel(d.Re, s.rl) : d.Re;
    // Seen from the base, ze appears multiplied by the current gain plus 1: gm 0.04, gpi 0.0002
    // and ze 1000 ohms give 5000 + 201 * 1000 = 206000 ohms, before the divider in parallel.
    d.Zin = parallel(d.bias.Rth, (1 + (d.op.gm + d.op.gpi) * ze) / d.op.gpi);
    const long double Rb = parallel(d.bias.Rth, s.rs);
    // The reverse view from the emitter: what lies in the base circuit is divided by the same 201.
    // The load stays out here and is added for cout below.
    d.Zout = parallel(d.Re, (1 / d.op.gpi + Rb) / (1 + d.op.gm / d.op.gpi));
    d.caps.cin = shell::corner_capacitor(s.fu, s.rs + d.Zin);
    d.caps.cout = s.load ? shell::corner_capacitor(s.fu, d.Zout + s.rl) : 0;
}

// The peak output swing: up until the base reaches Ub, down until the
// transistor cuts off.
long double headroom(const Closer& d, const shell::Signal& s) {
    // A load lowers ze and with it the downward swing: 5 mA through 500 ohms allows 2.5 V. A base
    // already above Ub makes up negative, which is returned as 0.
    const long double ze = s.load ? parallel(d.Re, s.rl) : d.Re;
    const long double up = wide(Ub) - d.op.ube - d.op.Ue;
    const long double down = (d.op.ic + d.op.ib) * ze;
    const long double swing = up < down ? up : down;
    return swing > 0 ? swing : 0;
}

void print_parts(const Closer& d, const shell::Signal& s) {
    closer_quantity("Verstärkung=", gain(d, s), "");
    closer_quantity("Ein.-Imp.=", d.Zin, "Ohm");
    closer_quantity("Aus.-Imp.=", d.Zout, "Ohm");
    closer_quantity("Aussteuerung Spitze=", headroom(d, s), "V");
    // The collector sits at Ub, so the transistor's voltage is U - Ue; Re carries the base current
    // as well as ic.
    const long double ie = d.op.ic + d.op.ib, U = wide(Ub);
    closer_power("Transistor", (U - d.op.Ue) * d.op.ic + d.op.ube * d.op.ib, false);
    closer_power("R1", (U - d.op.UBasis) * (U - d.op.UBasis) / d.bias.R1, true);
    closer_power("R2", d.op.UBasis * d.op.UBasis / d.bias.R2, true);
    closer_power("Re", ie * ie * d.Re, true);
    shell::closer_signal(s);
    closer_quantity("Cein=", d.caps.cin, "F");
    if (s.load)
        closer_quantity("Caus=", d.caps.cout, "F");
    else
        closer_text("Caus=", "entfällt (ohne Last)");
}

void hints(const Closer& d) {
    const Stage st = stage();
    if (d.op.saturated())
        closer_hint(
            "Sättigung: UBasis %.3Lf V erreicht Ub, der Transistor ist gesättigt; "
            "Ue kleiner wählen",
            d.op.UBasis);
    const long double half = wide(Ub) / 2, by_hand = wide(Ue);
    // Only a hand-set Ue more than 0.5 % off half the supply is worth a hint: at Ub 10 V, 5.02 V
    // stays silent and 5.05 V does not. stage() takes its current from Ub / 2 in either mode.
    if (w_anzj == 2 && std::fabs(by_hand - half) > 0.005L * half)
        closer_hint(
            "Ue: von Hand %.2Lf V, Ic aber aus Ub/2 = %.2Lf V; Ue/Re gäbe "
            "Ic = %.3Lf mA, die Nachrechnung %.3Lf mA",
            by_hand, half, by_hand / d.Re * 1000, d.op.ic * 1000);
    // The deviation is relative to the closer current: 5.5 mA on the screen against 5 mA gives +10
    // %. In saturation this hint is dropped, the first one already covering the case.
    const long double ic = wide(st.ic), off = (ic - d.op.ic) / d.op.ic * 100;
    if (!d.op.saturated() && std::fabs(off) > 5)
        closer_hint(
            "Ic: der Bildschirm zeigt %.3Lf mA, %+.0Lf %% gegen die Nachrechnung: "
            "Ube und der Basisstrom am Teiler verschieben Ue",
            ic * 1000, off);
}

}  // namespace

// Works from the same stage() as the screen. When the divider has no positive solution it returns
// early, with everything but Re and bias still zero, so callers must test bias.positive first.
Closer closer_design(const shell::Signal& s) {
    const Stage st = stage();
    Closer d{};
    d.Re = wide(st.Re);
    d.bias = shell::divider_bias(st.divider, Ub);
    if (!d.bias.positive) return d;
    // Matched to the screen's current st.ic, with the same arguments the netlist passes for its
    // transistor; the operating point then settles on its own current.
    d.t = shell::netlist_transistor(Ver, Ube, st.ic);
    d.op = shell::operating_point({d.bias.Vth, d.bias.Rth, d.Re, wide(Ub), 0}, d.t);
    size_capacitors(d, s);
    return d;
}

void closer(const shell::Signal& s) {
    shell::closer_heading(shell::AMPLIFIER_MODEL);
    const Closer d = closer_design(s);
    if (!d.bias.positive) {
        // The hint needs the divider's computed resistor, which Closer does not keep, so the stage
        // is worked out again.
        const Stage st = stage();
        shell::negative_divider_hint(st.divider.r1_given, wide(st.divider.computed),
                                     wide(st.UBasis), "Ue oder Ube kleiner wählen");
        shell::closer_hints();
        return;
    }
    closer_quantity("Ic=", d.op.ic, "A");
    closer_quantity("I Basis=", d.op.ib, "A");
    closer_quantity("UBasis=", d.op.UBasis, "V");
    closer_quantity("Ue=", d.op.Ue, "V");
    closer_quantity("UBE=", d.op.ube, "V");
    print_parts(d, s);
    hints(d);
    shell::closer_hints();
}

}  // namespace solmir
