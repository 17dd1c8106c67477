// The closer calculation behind the report: the transistor the netlist
// describes (the junctions' exponential law at 27 °C, base current Ic/ß, the
// reverse junction as well), in the network the program draws, solved for
// its operating point; small-signal figures from the same transistor; and
// the lines of the report's closer section. Long double throughout: it is
// not the screen's arithmetic, and ngspice reads doubles.
#pragma once
#include <complex>
#include <type_traits>

#include "shell/real/real.h"
#include "shell/resistors/divider.h"

namespace shell {

using Complex = std::complex<long double>;

// A Real as the closer calculation and the netlist take it (where Real is
// no long double, the nearest double).
template <class R>
long double wide(R v) {
    if constexpr (std::is_same_v<R, long double>)
        return v;
    else
        return static_cast<double>(v);
}

// The signal side the user names on the command line: the lower cut-off
// frequency, the source's and the load's resistance (none: no load).
struct Signal {
    long double fu = 20;
    long double rs = 0;
    long double rl = 0;
    bool load = false;
};

// The frequency at which the netlist measures the gain.
constexpr long double NETLIST_HZ = 1000;

// ngspice's thermal voltage at 27 °C.
long double thermal_voltage();

// The netlist's transistor: BF the screen's ß, IS such that UBE is the
// screen's Ube at the screen's Ic (where that Ic sets none, a fixed IS).
struct Transistor {
    long double BF, IS;
    bool IS_from_screen;
};
Transistor netlist_transistor(Real Ver, Real Ube, Real ic);

// The DC network around the transistor: the base fed from Vth through Rth,
// the emitter through Re to ground, the collector through Rc from Ub.
struct Network {
    long double Vth, Rth, Re, Ub, Rc;
};

// The amplifiers' base divider as the closer calculation takes it: both
// resistors, and its Thevenin source. positive: both resistors are above
// zero and finite, so the network has an operating point at all.
struct Bias {
    long double R1, R2, Vth, Rth;
    bool positive;
};
Bias divider_bias(const Divider& d, Real Ub);

struct OperatingPoint {
    long double ic, ib, ube, ubc;
    long double UBasis, Ue, Uc;
    long double gm, gpi;  // small-signal: dIc/dUBE and dIb/dUBE
    bool converged;
    bool saturated() const { return ubc >= 0; }
};
OperatingPoint operating_point(const Network& n, const Transistor& t);

// Two impedances in parallel; 0 is a short.
long double parallel(long double a, long double b);
Complex parallel(Complex a, Complex b);
Complex capacitor(long double farad, long double hz);
// The capacitor whose reactance at hz equals ohms: the corner 1/(2 pi f R).
long double corner_capacitor(long double hz, long double ohms);

// The lines of the closer section: a heading, "LABEL VALUE UNIT" lines with
// the values in one column, then the hints.
void closer_heading(const char* text);
// value in the unit with an SI prefix, four significant digits.
void closer_quantity(const char* label, long double value, const char* unit);
// A value already worded.
void closer_text(const char* label, const char* text);
// The amplifiers' heading: what their closer calculation takes in.
constexpr char AMPLIFIER_MODEL[] =
    "Nachrechnung: Basisstrom am Teiler, UT/Ic im Emitter, UBE = UT·ln(Ic/IS), 27 °C";
// The hint where the divider's computed resistor (R2 where R1 is given) is
// at or below zero; advice: what to choose otherwise.
void negative_divider_hint(bool r1_given, long double computed, long double UBasis,
                           const char* advice);
// One hint, printf-style; the hints are printed by closer_hints.
void closer_hint(const char* format, ...) __attribute__((format(printf, 1, 2)));
void closer_hints();
// The values of the signal side, as used.
void closer_signal(const Signal& s);
// Power in one part, with a hint where a resistor carries over 0.25 W.
void closer_power(const char* part, long double watts, bool resistor);

// A number as the options take it: digits with one point or comma, then an
// optional k or M (4,7k). False where text is none such.
bool parse_value(const char* text, long double& value);

}  // namespace shell
