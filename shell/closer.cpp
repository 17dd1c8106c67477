/*
 * Solves a one-transistor stage for its DC operating point and prints labelled results on standard
 * output. Screen values become a Transistor and a divider bias; operating_point then solves a
 * Network around the transistor by Newton iteration on the two junction voltages. Result lines are
 * printed at once, whereas hints wait in a file-wide buffer until closer_hints prints them.
 * closer_heading empties that buffer, so it must run before a section's first hint.
 */
#include "shell/closer.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace shell {
namespace {

// ngspice's own constants, so that its thermal voltage at 27 °C is this one.
constexpr long double BOLTZMANN = 1.38064852e-23L;  // J/K
constexpr long double CHARGE = 1.6021766208e-19L;   // C
constexpr long double KELVIN_27 = 300.15L;
// The model's saturation current where the design gives no positive
// collector current to set it from.
constexpr long double IS_FALLBACK = 1e-14L;
// ngspice's default reverse current gain.
constexpr long double BR = 1;
constexpr long double PI = 3.141592653589793238462643383279502884L;

// Junction currents of the transport model at UBE = vbe, UBC = vbc.
struct Currents {
    long double ic, ib, gf, gr;  // gf, gr: the junctions' conductances IS/VT e^(U/VT)
};

// expm1 gives e^x - 1 without cancellation near zero; the conductances add the 1 back. In ic + ib
// the IS/BR parts cancel, and the Jacobian in operating_point relies on that.
Currents currents(const Transistor& t, long double vbe, long double vbc) {
    const long double VT = thermal_voltage();
    const long double ef = std::expm1(vbe / VT), er = std::expm1(vbc / VT);
    return {t.IS * (ef - er) - t.IS / BR * er, t.IS / t.BF * ef + t.IS / BR * er,
            t.IS / VT * (ef + 1), t.IS / VT * (er + 1)};
}

// SPICE's step limit for a junction voltage: past the knee, an exponential
// step becomes a logarithmic one, so Newton cannot overshoot into overflow.
long double limited(long double vnew, long double vold, long double IS) {
    const long double VT = thermal_voltage();
    // vcrit is the knee, near 0.730 V for IS = 1e-14. A step from 0.6 V towards 5 V is cut to 0.6
    // + VT·ln(1 + 4.4/VT), about 0.733 V. Steps of at most 2 VT, or ending below the knee, pass
    // unchanged.
    const long double vcrit = VT * std::log(VT / (std::sqrt(2.0L) * IS));
    if (vnew <= vcrit || std::fabs(vnew - vold) <= 2 * VT) return vnew;
    if (vold > 0) {
        const long double arg = 1 + (vnew - vold) / VT;
        // A step down by more than 2 VT makes arg negative, where the logarithm has no value, so
        // the voltage goes to the knee instead.
        return arg > 0 ? vold + VT * std::log(arg) : vcrit;
    }
    // From zero or below, the result depends on the target alone: 5 V becomes about 0.136 V.
    return VT * std::log(vnew / VT);
}

// The two loops' residuals: base and collector side.
void residuals(const Network& n, const Currents& c, long double vbe, long double vbc,
               long double& f1, long double& f2) {
    const long double ie = c.ic + c.ib;
    // Both residuals are zero at the operating point. vbe - vbc is the collector-emitter voltage,
    // and Re carries collector and base current together.
    f1 = n.Vth - n.Rth * c.ib - vbe - n.Re * ie;
    f2 = n.Ub - n.Rc * c.ic - (vbe - vbc) - n.Re * ie;
}

// Hints gathered while the section is printed, printed at its end.
constexpr int HINTS_MAX = 12;
constexpr int HINT_BYTES = 240;
char hints[HINTS_MAX][HINT_BYTES];
int hint_count = 0;

// The column the values start in.
constexpr int VALUE_COLUMN = 24;

void label(const char* text) {
    int cols = 0;
    // Counts characters by skipping UTF-8 continuation bytes, since printf would pad by bytes: ß
    // is two bytes but one column. A label of 24 columns or more still gets one space.
    for (const char* p = text; *p; ++p) cols += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    std::printf("%s%*s", text, cols < VALUE_COLUMN ? VALUE_COLUMN - cols : 1, "");
}

}  // namespace

long double thermal_voltage() { return BOLTZMANN * KELVIN_27 / CHARGE; }

Transistor netlist_transistor(Real gain, Real base_emitter, Real collector) {
    const long double Ver = wide(gain);
    const long double Ube = wide(base_emitter);
    const long double ic = wide(collector);
    const long double IS = ic / std::expm1(Ube / thermal_voltage());
    // Ube = 0 divides by zero and a negative quotient is no saturation current; both take the
    // fallback. For 1 mA at 0.6 V, IS is about 8.4e-14 A.
    if (std::isfinite(IS) && IS > 0) return {Ver, IS, true};
    return {Ver, IS_FALLBACK, false};
}

Bias divider_bias(const Divider& d, Real supply) {
    const long double given = wide(d.given);
    const long double computed = wide(d.computed);
    const long double Ub = wide(supply);
    Bias b{d.r1_given ? given : computed, d.r1_given ? computed : given, 0, 0, false};
    b.positive = std::isfinite(b.R1) && std::isfinite(b.R2) && b.R1 > 0 && b.R2 > 0;
    // Otherwise Vth and Rth stay 0, so positive has to be checked before they are used. 12 V over
    // 100k and 20k gives 2 V behind about 16.7k.
    if (b.positive) {
        b.Vth = Ub * b.R2 / (b.R1 + b.R2);
        b.Rth = b.R1 * b.R2 / (b.R1 + b.R2);
    }
    return b;
}

OperatingPoint operating_point(const Network& n, const Transistor& t) {
    // The start is forward operation: base-emitter near conduction, base-collector blocked.
    long double vbe = 0.6L, vbc = -1;
    OperatingPoint op{};
    for (int step = 0; step < 500 && !op.converged; ++step) {
        const Currents c = currents(t, vbe, vbc);
        long double f1, f2;
        residuals(n, c, vbe, vbc, f1, f2);
        // The first index is the residual, the second the voltage (1 for vbe, 2 for vbc). These
        // derivatives must change together with currents and residuals, or Newton loses its
        // direction.
        const long double j11 = -n.Rth * c.gf / t.BF - 1 - n.Re * c.gf * (1 + 1 / t.BF);
        const long double j12 = -n.Rth * c.gr / BR + n.Re * c.gr;
        const long double j21 = -n.Rc * c.gf - 1 - n.Re * c.gf * (1 + 1 / t.BF);
        const long double j22 = n.Rc * c.gr * (1 + 1 / BR) + 1 + n.Re * c.gr;
        const long double det = j11 * j22 - j12 * j21;
        // Cramer's rule for the step that brings both linearised residuals to zero.
        const long double dbe = (-f1 * j22 + f2 * j12) / det;
        const long double dbc = (-f2 * j11 + f1 * j21) / det;
        const long double nbe = limited(vbe + dbe, vbe, t.IS);
        const long double nbc = limited(vbc + dbc, vbc, t.IS);
        // A comparison with NaN is false, so an iteration that breaks down runs out its 500 steps
        // and stays unconverged.
        op.converged = std::fabs(nbe - vbe) < 1e-15L && std::fabs(nbc - vbc) < 1e-15L;
        vbe = nbe;
        vbc = nbc;
    }
    // The loop's currents belong to the voltages before the last step, so they are computed anew
    // for the final ones.
    const Currents c = currents(t, vbe, vbc);
    op.ic = c.ic;
    op.ib = c.ib;
    op.ube = vbe;
    op.ubc = vbc;
    op.UBasis = n.Vth - n.Rth * c.ib;
    op.Ue = n.Re * (c.ic + c.ib);
    op.Uc = n.Ub - n.Rc * c.ic;
    op.gm = c.gf;
    op.gpi = c.gf / t.BF;
    op.converged = op.converged && std::isfinite(vbe) && std::isfinite(vbc);
    return op;
}

long double parallel(long double a, long double b) { return a * b / (a + b); }

Complex parallel(Complex a, Complex b) { return a * b / (a + b); }

Complex capacitor(long double farad, long double hz) {
    return Complex(0, -1 / (2 * PI * hz * farad));
}

// For example, 20 Hz and 1000 Ohm give about 7.96 µF.
long double corner_capacitor(long double hz, long double ohms) { return 1 / (2 * PI * hz * ohms); }

void closer_heading(const char* text) {
    hint_count = 0;
    std::printf("\n%s\n", text);
}

void closer_quantity(const char* name, long double value, const char* unit) {
    // clang-format off
    static constexpr struct { long double at; const char* prefix; } PREFIXES[] = {
        {1e9L, "G"}, {1e6L, "M"}, {1e3L, "k"}, {1, ""}, {1e-3L, "m"}, {1e-6L, "µ"},
        {1e-9L, "n"}, {1e-12L, "p"},
    };
    // clang-format on
    label(name);
    if (!*unit) {  // a ratio: no prefix
        std::printf("%.4Lg\n", value);
        return;
    }
    const long double size = std::fabs(value);
    for (const auto& p : PREFIXES) {
        // The factor 0.99995 allows for rounding to four digits: 999.96 Ohm prints as 1 kOhm, not
        // as 1000 Ohm. Index 7 is the last entry, which takes whatever is smaller than pico; zero
        // prints without a prefix.
        if (size >= p.at * 0.99995L || (&p == &PREFIXES[7]) || size == 0) {
            const long double shown = size == 0 ? 0 : value / p.at;
            const char* prefix = size == 0 ? "" : p.prefix;
            std::printf("%.4Lg%s%s%s\n", shown, *prefix || *unit ? " " : "", prefix, unit);
            return;
        }
    }
}

void negative_divider_hint(bool r1_given, long double computed, long double UBasis,
                           const char* advice) {
    closer_hint("negativ: %s berechnet %.4Lg Ohm: UBasis %.3Lf V liegt über Ub; %s",
                r1_given ? "R2" : "R1", computed, UBasis, advice);
}

void closer_text(const char* name, const char* text) {
    label(name);
    std::printf("%s\n", text);
}

void closer_hint(const char* format, ...) {
    // Hints past the twelfth are dropped. The text is formatted into the buffer right away, so the
    // arguments need not outlive the call.
    if (hint_count == HINTS_MAX) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(hints[hint_count++], HINT_BYTES, format, args);
    va_end(args);
}

void closer_hints() {
    if (hint_count == 0) {
        std::printf("Hinweise: keine\n");
        return;
    }
    std::printf("Hinweise:\n");
    for (int i = 0; i < hint_count; ++i) std::printf("- %s\n", hints[i]);
}

void closer_signal(const Signal& s) {
    closer_quantity("fu=", s.fu, "Hz");
    closer_quantity("Rs=", s.rs, "Ohm");
    if (s.load)
        closer_quantity("RL=", s.rl, "Ohm");
    else
        closer_text("RL=", "keine (ohne Last)");
}

void closer_power(const char* part, long double watts, bool resistor) {
    char name[32];
    std::snprintf(name, sizeof name, "P %s=", part);
    closer_quantity(name, watts, "W");
    if (resistor && watts > 0.25L)
        closer_hint("%s: %.3Lg W, mehr als 0,25 W: einen stärkeren Widerstand nehmen", part, watts);
}

bool parse_value(const char* text, long double& value) {
    long double digits = 0, scale = 1;
    bool any = false, point = false;
    const char* p = text;
    for (; *p; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (digits > 1e30L) return false;
            digits = digits * 10 + (*p - '0');
            if (point) scale *= 10;
            any = true;
        } else if ((*p == '.' || *p == ',') && !point) {
            point = true;
        } else {
            break;
        }
    }
    long double unit = 1;
    if (*p == 'k')
        unit = 1e3L, ++p;
    else if (*p == 'M')
        unit = 1e6L, ++p;
    // Refuses text without a digit or with anything left over, such as 4k7 or a sign, and leaves
    // value untouched. 4,7k has digits 47, scale 10 and unit 1000, giving 4700.
    if (!any || *p) return false;
    value = digits * unit / scale;
    return true;
}

}  // namespace shell
