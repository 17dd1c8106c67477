// The results: base current, collector current and overdrive factor of the
// switched-on stage, and every input, each into its value field. Every run
// rewrites all fields, so the screen shows the present state.
#include "switching/tigrun.h"
#include "shell/console/field.h"
#include "shell/resistors/tables.h"
#include "shell/real/real.h"

namespace tigrun {
namespace {

using shell::BLUE;
using shell::BROWN;
using shell::GREEN;
using shell::LIGHTRED;
using shell::RED;

using shell::show;
using shell::ValueField;

// The value fields of the schematic screen, in screen order: top to
// bottom, left to right.
// clang-format off
constexpr ValueField UB         {{46, 3, 53, 3},   GREEN,    "%2.1Lf V"};
constexpr ValueField IC         {{18, 6, 30, 6},   RED,      "%3.3Lf mA"};
constexpr ValueField RC         {{37, 6, 51, 6},   BROWN,    "%3.3Lf Kohm"};
constexpr ValueField IBASIS     {{16, 9, 30, 9},   RED,      "%4.0Lf µA"};
constexpr ValueField UB_ON      {{49, 9, 56, 9},   GREEN,    "%2.1Lf V"};
constexpr ValueField UV         {{6, 13, 13, 13},  GREEN,    "%2.1Lf V"};
constexpr ValueField VER        {{58, 14, 65, 14}, BLUE,     "%3.0Lf"};
constexpr ValueField RV         {{16, 15, 30, 15}, BROWN,    "%3.3Lf Kohm"};
constexpr ValueField M          {{8, 20, 15, 20},  LIGHTRED, "%3.3Lf"};
// clang-format on

}  // namespace

void Anzeige() {
    show(UB, Ub);
    show(UB_ON, Ub);
    show(UV, Uv);
    show(VER, Ver);
    show(RV, wert24(irv) / 1000);
    show(RC, Rc / 1000);
    Ibasis = (Uv - UBE) / wert24(irv);
    show(IBASIS, Ibasis * 1000000);
    Ic = (Ub - UCE_SAT) / Rc;
    show(IC, Ic * 1000);
    m = Ibasis * Ver / Ic;
    show(M, m);
}

}  // namespace tigrun
