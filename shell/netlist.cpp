#include "shell/netlist.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/closer.h"
#include "shell/report.h"
#include "shell/version.h"

namespace shell {
namespace {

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

// Inside the echo's quotes ngspice still splits at ";" and reads these
// as a variable, a quote's end or an escape: they are left out.
void print_for_echo(const char* text) {
    for (; *text; ++text)
        if (!std::strchr(";$`'\"\\<|&", *text)) std::putchar(*text);
}

}  // namespace

void spice_begin(const Program& p, Real Ub) {
    std::printf("* %s: %s, %s %s\n", p.settings.name, p.title, p.settings.name, VERSION);
    std::printf("* ngspice -b DATEI rechnet den Arbeitspunkt nach.\n");
    // The defaults (reltol 1e-3) leave currents of a few µA wrong at tens
    // of volts; these hold every figure to well under 0.1 %.
    std::printf(".options reltol=1e-7 abstol=1e-15 vntol=1e-9 gmin=1e-15\n");
    spice_part("VUB", "ub", "0", Ub);
}

void spice_part(const char* name, const char* from, const char* to, long double value) {
    std::printf("%s %s %s ", name, from, to);
    print_number(value);
    std::printf("\n");
}

void spice_comment(const char* text) { std::printf("* %s\n", text); }

void spice_divider(const Divider& d) {
    spice_comment(d.r1_given ? "R1 aus der Reihe, R2 berechnet" : "R2 aus der Reihe, R1 berechnet");
    spice_part("R1", "ub", "b", d.r1_given ? d.given : d.computed);
    spice_part("R2", "b", "0", d.r1_given ? d.computed : d.given);
}

void spice_input(const Signal& s, long double cin) {
    spice_comment("NFein: Quelle mit Rs ueber den Koppelkondensator an die Basis");
    std::printf("VIN in 0 DC 0 AC 1\n");
    // An ideal source (Rs 0) drives the capacitor straight.
    if (s.rs > 0) spice_part("RS", "in", "s", s.rs);
    spice_part("CIN", s.rs > 0 ? "s" : "in", "b", cin);
}

void spice_load(const Signal& s, const char* node, long double cout) {
    if (!s.load) return;
    spice_comment("NFaus: die Last RL ueber den Koppelkondensator");
    spice_part("COUT", node, "o", cout);
    spice_part("RL", "o", "0", s.rl);
}

void spice_transistor(Real gain, Real base_emitter, Real collector) {
    const Transistor t = netlist_transistor(gain, base_emitter, collector);
    std::printf("Q1 c b e QNPN\n");
    std::printf("* IS = Ic / (exp(Ube / VT) - 1), VT = k * 300.15 K / q = %.9Lf V (27 Grad C):\n",
                thermal_voltage());
    if (t.IS_from_screen)
        std::printf("* so ist U_BE = Ube = %.6Lg V beim berechneten Ic = %.6Lg A\n",
                    wide(base_emitter), wide(collector));
    else
        std::printf("* Ic = %.6Lg A setzt kein IS, es gilt IS = %Lg A\n", wide(collector), t.IS);
    std::printf(".model QNPN NPN(BF=");
    print_number(t.BF);
    std::printf(" IS=");
    print_number(t.IS);
    std::printf(")\n");
}

void spice_operating_point(const char* vectors) {
    std::printf(".control\nop\nprint %s\n", vectors);
}

void spice_screen(std::span<const ReportRow> rows, std::initializer_list<const char*> labels) {
    std::printf("echo \"Bildschirm:");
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
    std::printf("\"\n");
}

void spice_gain(const char* out, const char* in) {
    std::printf("ac lin 1 1k 1k\nlet gain = mag(v(%s)) / mag(v(%s))\nprint gain\n", out, in);
    std::printf("echo \"ngspice: Verstaerkung $&gain bei 1 kHz\"\n");
}

void spice_end() { std::printf("quit 0\n.endc\n.end\n"); }

}  // namespace shell
