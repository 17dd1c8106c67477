// vardek's closer calculation: the stage with the divider loaded by the
// base current, the emitter's own UT/Ic, the netlist's transistor; its
// gain at the netlist's frequency with the capacitors sized for fu.
#include <cmath>
#include <cstdio>

#include "emitter/vardek.h"

namespace vardek {
namespace {

using shell::closer_hint;
using shell::closer_power;
using shell::closer_quantity;
using shell::closer_text;
using shell::Complex;
using shell::parallel;
using shell::wide;

// A trimmer below this is index 0, no trimmer: nothing to bypass.
constexpr long double NO_TRIMMER = 1;
// The collector-emitter voltage where the swing ends in saturation.
constexpr long double UCE_SAT = 0.2L;

// The emitter impedance with the wiper splitting Rp into a (above the
// wiper) and b (below it, across CE).
Complex emitter_impedance(const Closer& d, long double a, long double b, long double hz) {
    if (!d.caps.has_ce || b == 0) return d.Re + a + b;
    return Complex(d.Re + a) + parallel(Complex(b), shell::capacitor(d.caps.ce, hz));
}

Complex collector_impedance(const Closer& d, const shell::Signal& s, long double hz) {
    if (!s.load) return d.Rc;
    return parallel(Complex(d.Rc), shell::capacitor(d.caps.cout, hz) + s.rl);
}

long double gain(const Closer& d, const shell::Signal& s, long double a, long double b) {
    const long double hz = shell::NETLIST_HZ;
    const Complex ze = emitter_impedance(d, a, b, hz);
    return std::abs(d.op.gm * collector_impedance(d, s, hz) / (1.0L + (d.op.gm + d.op.gpi) * ze));
}

// The base as the signal sees it, the emitter part in ze.
long double base_impedance(const Closer& d, long double ze) {
    return (1 + (d.op.gm + d.op.gpi) * ze) / d.op.gpi;
}

// The emitter as CE sees it: the transistor with the base side behind it.
long double emitter_side(const Closer& d, const shell::Signal& s) {
    const long double Rb = parallel(d.bias.Rth, s.rs);
    return (1 / d.op.gpi + Rb) / (1 + d.op.gm / d.op.gpi);
}

void size_capacitors(Closer& d, const shell::Signal& s) {
    d.Zin = parallel(d.bias.Rth, base_impedance(d, d.Re + d.Rp / 2));
    d.caps.cin = shell::corner_capacitor(s.fu, s.rs + d.Zin);
    d.caps.has_ce = d.Rp >= NO_TRIMMER;
    const long double seen = parallel(d.Rp / 2, d.Rp / 2 + d.Re + emitter_side(d, s));
    d.caps.ce = d.caps.has_ce ? shell::corner_capacitor(s.fu, seen) : 0;
    d.caps.cout = s.load ? shell::corner_capacitor(s.fu, d.Rc + s.rl) : 0;
}

// The peak output swing before saturation or cut-off.
long double headroom(const Closer& d, const shell::Signal& s) {
    const long double zc = s.load ? parallel(d.Rc, s.rl) : d.Rc;
    const long double ze = d.Re + d.Rp / 2;
    const long double down = (d.op.Uc - d.op.Ue - UCE_SAT) / (1 + ze / zc);
    const long double up = d.op.ic * zc;
    const long double swing = down < up ? down : up;
    return swing > 0 ? swing : 0;
}

void print_gain(const Closer& d, const shell::Signal& s) {
    closer_quantity("Verstärkung=", gain(d, s, d.Rp / 2, d.Rp / 2), "");
    char range[64];
    std::snprintf(range, sizeof range, "%.4Lg-%.4Lg", gain(d, s, d.Rp, 0), gain(d, s, 0, d.Rp));
    closer_text("Verstärkung über Rp=", range);
}

void print_parts(const Closer& d, const shell::Signal& s) {
    closer_quantity("Ein.-Imp.=", d.Zin, "Ohm");
    closer_quantity("Aus.-Imp.=", d.Rc, "Ohm");
    closer_quantity("Aussteuerung Spitze=", headroom(d, s), "V");
    const long double ie = d.op.ic + d.op.ib, Ub = wide(vardek::Ub);
    closer_power("Transistor", (d.op.Uc - d.op.Ue) * d.op.ic + d.op.ube * d.op.ib, false);
    closer_power("R1", (Ub - d.op.UBasis) * (Ub - d.op.UBasis) / d.bias.R1, true);
    closer_power("R2", d.op.UBasis * d.op.UBasis / d.bias.R2, true);
    closer_power("Rc", d.op.ic * d.op.ic * d.Rc, true);
    closer_power("Re", ie * ie * d.Re, true);
    closer_power("Rp", ie * ie * d.Rp, true);
    shell::closer_signal(s);
    closer_quantity("Cein=", d.caps.cin, "F");
    if (d.caps.has_ce)
        closer_quantity("CE=", d.caps.ce, "F");
    else
        closer_text("CE=", "entfällt (kein Rp)");
    if (s.load)
        closer_quantity("Caus=", d.caps.cout, "F");
    else
        closer_text("Caus=", "entfällt (ohne Last)");
}

// Where the screen's figures stray from the closer ones.
void compare_with_screen(const Closer& d, const shell::Signal& s) {
    const Stage st = stage();
    const long double ic = wide(st.ic), off = (ic - d.op.ic) / d.op.ic * 100;
    if (std::fabs(off) > 5)
        closer_hint(
            "Ic: der Bildschirm zeigt %.3Lf mA, %+.0Lf %% gegen die Nachrechnung: der "
            "Basisstrom belastet den Teiler; Iq größer wählen",
            ic * 1000, off);
    // The screen's higher figure, the trimmer wholly bypassed.
    const long double rough = d.Rc / d.Re, Ver_ = wide(Ver);
    const long double screen_gain = rough < Ver_ ? rough : Ver_, real = gain(d, s, 0, d.Rp);
    const long double g_off = (screen_gain - real) / real * 100;
    if (std::fabs(g_off) > 5 && 1.3L * (d.Re + d.Rp) < d.Rc)
        closer_hint(
            "Verstärkung: Rc/Re ist %+.0Lf %% neben der Nachrechnung: UT/Ic = %.4Lg Ohm "
            "liegt in Reihe mit Re",
            g_off, 1 / d.op.gm);
}

}  // namespace

Closer closer_design(const shell::Signal& s) {
    const Stage st = stage();
    Closer d{};
    d.Rc = wide(st.Rc);
    d.Re = wide(st.Re);
    d.Rp = wide(st.Rp);
    d.bias = shell::divider_bias(st.divider, Ub);
    if (!d.bias.positive) return d;
    d.t = shell::netlist_transistor(Ver, Ube, st.ic);
    d.op = shell::operating_point({d.bias.Vth, d.bias.Rth, d.Re + d.Rp, wide(Ub), d.Rc}, d.t);
    size_capacitors(d, s);
    return d;
}

void closer(const shell::Signal& s) {
    shell::closer_heading(shell::AMPLIFIER_MODEL);
    const Closer d = closer_design(s);
    if (!d.bias.positive) {
        const Stage st = stage();
        shell::negative_divider_hint(st.divider.r1_given, wide(st.divider.computed),
                                     wide(st.UBasis),
                                     "Re oder Ube kleiner, Rc oder Uc größer wählen");
        shell::closer_hints();
        return;
    }
    closer_quantity("Ic=", d.op.ic, "A");
    closer_quantity("I Basis=", d.op.ib, "A");
    closer_quantity("UBasis=", d.op.UBasis, "V");
    closer_quantity("Ue=", d.op.Ue, "V");
    closer_quantity("Uc=", d.op.Uc, "V");
    closer_quantity("UBE=", d.op.ube, "V");
    print_gain(d, s);
    print_parts(d, s);
    if (d.op.saturated())
        closer_hint(
            "Sättigung: Uc %.3Lf V liegt nicht über UBasis %.3Lf V, der Transistor ist "
            "gesättigt; Rc oder Re kleiner oder R1 größer wählen",
            d.op.Uc, d.op.UBasis);
    else
        compare_with_screen(d, s);
    shell::closer_hints();
}

}  // namespace vardek
