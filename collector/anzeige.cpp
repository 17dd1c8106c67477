// The results: the quiescent point of the follower, the base divider and
// the input impedance, each into its value field. Every run clears and
// rewrites all fields, so the screen shows the present state.
#include "collector/solmir.h"
#include "shell/resistors/divider.h"
#include "shell/console/field.h"
#include "shell/resistors/tables.h"
#include "shell/real/real.h"

namespace solmir {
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
constexpr ValueField GAIN       {{66, 2, 79, 2},   BLUE,  "immer 1"};
constexpr ValueField IMP        {{64, 4, 79, 4},   BROWN, "%2.1Lf Kohm"};
constexpr ValueField OUTPUT     {{72, 6, 79, 6},   BROWN, "==> Re"};
constexpr ValueField IC         {{57, 8, 79, 8},   RED,   "%2.3Lf mA"};
constexpr ValueField IBASIS     {{62, 10, 79, 10}, RED,   "%2.3Lf µA"};
constexpr ValueField UBASIS     {{14, 13, 22, 13}, GREEN, "%2.3Lf V"};
constexpr ValueField UE_HALF    {{33, 13, 49, 13}, GREEN, "½Ub=%2.2Lf V"};
constexpr ValueField UE_HAND    {{33, 13, 49, 13}, GREEN, "%2.2Lf V"};
constexpr ValueField VER        {{67, 13, 79, 13}, BLUE,  "%2.0Lf"};
constexpr ValueField UBE        {{58, 15, 70, 15}, GREEN, "%2.2Lf V"};
constexpr ValueField RE         {{37, 19, 53, 19}, BROWN, "%2.4Lf Kohm"};
// clang-format on

void emitter_voltage() {
    if (w_anzj == 1) {
        Ue = Ub / 2;
        show(UE_HALF, Ue);
    } else {
        show(UE_HAND, Ue);
    }
}

// The selected emitter resistor: the trimmer or the fixed one.
Real emitter_resistance() { return w_anze == 1 ? potiwert(irp) : ohms(resistors, ire); }

}  // namespace

Stage stage() {
    Stage s;
    s.Re = emitter_resistance();
    // The current stays that of the half-supply point even when Ue is set
    // by hand: Ue moves only the base voltage.
    s.ic = (Ub / 2) / s.Re;
    s.UBasis = Ube + Ue;
    s.iBasis = s.ic / Ver;
    // The whole current through the given resistor counts as Iq; the
    // computed one carries the same.
    const bool r1_given = w_anzr == 2;
    s.divider = shell::base_divider(r1_given, ohms(resistors, r1_given ? ir1 : ir2), Ub, s.UBasis);
    return s;
}

void Anzeige() {
    shell::show_series_label(reihe);
    show(GAIN);
    show(UB, Ub);
    emitter_voltage();

    const Stage s = stage();
    const shell::Divider& d = s.divider;
    show(RE, s.Re / 1000);
    show(IC, s.ic * 1000);
    show(VER, Ver);
    show(UBE, Ube);
    show(UBASIS, s.UBasis);
    show(IBASIS, s.iBasis * 1000 * 1000);

    Iq = d.Iq;
    shell::show_divider(d, s.iBasis);

    // The transistor's input resistance counts the fixed resistor and the
    // trimmer together, whichever of them is selected.
    const Real Imp_ein = shell::input_impedance(d, ohms(resistors, ire) + potiwert(irp), Ver);
    show(IMP, Imp_ein / 1000);
    show(OUTPUT);
}

}  // namespace solmir
