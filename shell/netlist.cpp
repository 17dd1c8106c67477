#include "shell/netlist.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "shell/report.h"
#include "shell/version.h"

namespace shell {
namespace {

// ngspice's own constants, so that its thermal voltage at 27 °C is this one.
constexpr long double BOLTZMANN = 1.38064852e-23L;  // J/K
constexpr long double CHARGE = 1.6021766208e-19L;   // C
constexpr long double KELVIN_27 = 300.15L;
// The amplifiers' coupling capacitor at the input.
constexpr double COUPLING = 10e-6;
// The model's saturation current where the design gives no positive
// collector current to set it from.
constexpr long double IS_FALLBACK = 1e-14L;

// The shortest decimal that reads back as this very value: 21 digits tell
// every 80-bit value apart, most take far fewer, and a value that is a
// double (a constant, a table value) reads back as that double.
void print_number(long double value) {
    char text[48];
    if (value == std::trunc(value) && std::fabs(value) < 1e18L) {
        std::printf("%.0Lf", value);  // 4700, not 4.7e+03
        return;
    }
    const double near = static_cast<double>(value);
    const bool is_double = static_cast<long double>(near) == value;
    for (int digits = 1; digits <= 21; ++digits) {
        std::snprintf(text, sizeof text, "%.*Lg", digits, value);
        if (is_double ? std::strtod(text, nullptr) == near : std::strtold(text, nullptr) == value)
            break;
    }
    std::printf("%s", text);
}

// ngspice's command line would take these as redirections, pipes or the
// start of a comment: they are left out of an echo.
void print_for_echo(const char* text) {
    for (; *text; ++text)
        if (!std::strchr("<>|;&$`'\"\\", *text)) std::putchar(*text);
}

// A value as the printing and the model's formula take it.
template <class R>
long double wide(R v) {
    if constexpr (std::is_same_v<R, long double>)
        return v;
    else
        return static_cast<double>(v);
}

}  // namespace

void spice_begin(const Program& p, Real Ub) {
    std::printf("* %s: %s, %s %s\n", p.settings.name, p.title, p.settings.name, VERSION);
    std::printf("* ngspice -b DATEI rechnet den Arbeitspunkt nach.\n");
    spice_part("VUB", "ub", "0", Ub);
}

void spice_part(const char* name, const char* from, const char* to, Real value) {
    std::printf("%s %s %s ", name, from, to);
    print_number(wide(value));
    std::printf("\n");
}

void spice_comment(const char* text) { std::printf("* %s\n", text); }

void spice_divider(const Divider& d) {
    spice_comment(d.r1_given ? "R1 aus der Reihe, R2 berechnet" : "R2 aus der Reihe, R1 berechnet");
    spice_part("R1", "ub", "b", d.r1_given ? d.given : d.computed);
    spice_part("R2", "b", "0", d.r1_given ? d.computed : d.given);
}

void spice_input() {
    spice_comment("NFein: Quelle ueber den Koppelkondensator an die Basis");
    std::printf("VIN in 0 DC 0 AC 1\n");
    spice_part("CIN", "in", "b", COUPLING);
}

void spice_transistor(Real gain, Real base_emitter, Real collector) {
    const long double Ver = wide(gain), Ube = wide(base_emitter), ic = wide(collector);
    const long double VT = BOLTZMANN * KELVIN_27 / CHARGE;
    long double IS = ic / std::expm1(Ube / VT);
    std::printf("Q1 c b e QNPN\n");
    std::printf("* IS = Ic / (exp(Ube / VT) - 1), VT = k * 300.15 K / q = %.9Lf V (27 Grad C):\n",
                VT);
    if (std::isfinite(IS) && IS > 0) {
        std::printf("* so ist U_BE = Ube = %.6Lg V beim berechneten Ic = %.6Lg A\n", Ube, ic);
    } else {
        IS = IS_FALLBACK;
        std::printf("* Ic = %.6Lg A setzt kein IS, es gilt IS = %Lg A\n", ic, IS);
    }
    std::printf(".model QNPN NPN(BF=");
    print_number(Ver);
    std::printf(" IS=");
    print_number(IS);
    std::printf(")\n");
}

void spice_operating_point(const char* vectors) {
    std::printf(".control\nop\nprint %s\n", vectors);
}

void spice_screen(std::span<const ReportRow> rows, std::initializer_list<const char*> labels) {
    std::printf("echo Bildschirm:");
    const char* gap = " ";
    for (const char* label : labels) {
        char text[FIELD_TEXT_MAX], ascii[2 * FIELD_TEXT_MAX];
        std::printf("%s", gap);
        spell_ascii(label, ascii, sizeof ascii);
        print_for_echo(ascii);
        row_text(rows, label, text, sizeof text);
        spell_ascii(text, ascii, sizeof ascii);
        std::printf(" ");
        print_for_echo(ascii);
        gap = ", ";
    }
    std::printf("\n");
}

void spice_gain(const char* out, const char* in) {
    std::printf("ac lin 1 1k 1k\nlet gain = mag(v(%s)) / mag(v(%s))\nprint gain\n", out, in);
}

void spice_end() { std::printf("quit 0\n.endc\n.end\n"); }

}  // namespace shell
