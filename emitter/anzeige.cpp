// The results: the quiescent point of the stage, its voltage gain, the base
// divider and the input impedance, each into its value field. Every run
// clears and rewrites all fields, so the screen shows the present state.
#include "emitter/vardek.h"
#include "shell/console/console.h"
#include "shell/resistors/divider.h"
#include "shell/console/field.h"
#include "shell/resistors/tables.h"
#include "shell/real/real.h"

namespace vardek {
namespace {

using shell::BLUE;
using shell::BROWN;
using shell::GREEN;
using shell::RED;

using shell::ohms;
using shell::show;
using shell::ValueField;

// The value fields of the schematic screen, in screen order: top to
// bottom, left to right.
// clang-format off
constexpr ValueField UB         {{42, 2, 49, 2},   GREEN, "%2.1Lf V"};
constexpr ValueField GAIN       {{66, 2, 79, 2},   BLUE,  "%2.1Lf"};
constexpr ValueField GAIN_RANGE {{66, 2, 79, 2},   BLUE,  "%2.1Lf-%2.1Lf"};
constexpr ValueField GAIN_ERROR {{66, 2, 79, 2},   BLUE,  "FEHLER!"};
constexpr ValueField GAIN_LIMIT {{55, 3, 79, 3},   BLUE,  "Verstärkungsgrenze!"};
constexpr ValueField IMP        {{64, 4, 79, 4},   BROWN, "%2.1Lf Kohm"};
constexpr ValueField RC         {{35, 5, 55, 5},   BROWN, "%2.4Lf Kohm"};
constexpr ValueField OUTPUT     {{72, 6, 79, 6},   BROWN, "==> Rc"};
constexpr ValueField UC_HALF    {{33, 8, 47, 8},   GREEN, "½Ub=%2.2Lf V"};
constexpr ValueField UC_HAND    {{33, 8, 47, 8},   GREEN, "%2.2Lf V"};
constexpr ValueField IC         {{57, 8, 79, 8},   RED,   "%2.3Lf mA"};
constexpr ValueField IBASIS     {{62, 10, 79, 10}, RED,   "%2.3Lf µA"};
constexpr ValueField UBASIS     {{14, 13, 22, 13}, GREEN, "%2.3Lf V"};
constexpr ValueField VER        {{64, 13, 79, 13}, BLUE,  "%2.0Lf"};
constexpr ValueField UE         {{34, 14, 51, 14}, GREEN, "%2.3Lf V"};
constexpr ValueField UBE        {{61, 15, 70, 15}, GREEN, "%2.2Lf V"};
constexpr ValueField RE         {{41, 16, 61, 16}, BROWN, "%2.4Lf Kohm"};
constexpr ValueField RP         {{41, 20, 55, 20}, BROWN, "%2.3Lf Kohm"};
// clang-format on

void collector_voltage() {
    if (w_anzj == 1) {
        Uc = Ub / 2;
        show(UC_HALF, Uc);
    } else {
        show(UC_HAND, Uc);
    }
}

// The gain with the trimmer bypassed (V1) and not bypassed (V2), each at
// most the transistor's own gain. Returns whether one was limited.
bool voltage_gain(Real Rc, Real Re, Real Rp) {
    shell::field_open(GAIN_LIMIT);
    if (1.3 * (Re + Rp) >= Rc) {
        show(GAIN_ERROR);
        return false;
    }
    bool help = false;
    Real V1 = Rc / Re;
    Real V2 = Rc / (Re + Rp);
    if (V1 >= Ver) {
        V1 = Ver;
        help = true;
    }
    if (V2 >= Ver) {
        V2 = Ver;
        help = true;
    }
    if (V1 == V2 || !(V1 / V2 > 1.01))
        show(GAIN, V2);
    else
        show(GAIN_RANGE, V2, V1);  // the smaller figure first
    return help;
}

}  // namespace

Stage stage() {
    Stage s;
    s.Rc = ohms(resistors, irc);
    s.Re = ohms(resistors, ire);
    s.Rp = potiwert(irp);
    s.ic = (Ub - Uc) / s.Rc;
    s.Ue = (s.Re + s.Rp) * s.ic;
    s.UBasis = Ube + s.Ue;
    s.iBasis = s.ic / Ver;
    const bool r1_given = w_anz == 2;
    s.divider = shell::base_divider(r1_given, ohms(resistors, r1_given ? ir1 : ir2), Ub, s.UBasis);
    return s;
}

void Anzeige() {
    shell::show_series_label(reihe);
    show(UB, Ub);
    collector_voltage();

    const Stage s = stage();
    show(RC, s.Rc / 1000);
    show(RE, s.Re / 1000);
    show(RP, s.Rp / 1000);

    show(IC, s.ic * 1000);
    show(VER, Ver);
    if (voltage_gain(s.Rc, s.Re, s.Rp)) show(GAIN_LIMIT);

    show(UE, s.Ue);
    show(UBE, Ube);
    show(UBASIS, s.UBasis);
    show(IBASIS, s.iBasis * 1000 * 1000);

    Iq = s.divider.Iq;
    shell::show_divider(s.divider, s.iBasis);

    const Real Imp_ein = shell::input_impedance(s.divider, s.Re + s.Rp, Ver);
    show(IMP, Imp_ein / 1000);
    show(OUTPUT);
}

}  // namespace vardek
