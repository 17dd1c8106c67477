// What the programs' ngspice netlists share: the title, the parts, the
// transistor and its model, the end. Values are in ohms, volts and amperes,
// printed in full precision (where Real is no long double, as the nearest
// double, which is all ngspice reads); every line goes to standard output.
#pragma once
#include <initializer_list>
#include <span>
#include <type_traits>

#include "shell/closer.h"
#include "shell/program.h"
#include "shell/resistors/divider.h"

namespace shell {

// The title line ngspice shows, the supply VUB from ub to ground and a
// comment naming how the file is run.
void spice_begin(const Program& program, Real Ub);
// One two-terminal part: NAME NODE NODE VALUE.
void spice_part(const char* name, const char* from, const char* to, long double value);
template <class R>
requires(std::is_same_v<R, Real> &&
         !std::is_same_v<R, long double>) void spice_part(const char* name, const char* from,
                                                          const char* to, R value) {
    spice_part(name, from, to, wide(value));
}
// The base divider of the amplifiers, R1 from ub to b and R2 from b to
// ground, the given one from the series and the computed one.
void spice_divider(const Divider& divider);
// The amplifiers' input: a source with the signal's Rs through the
// coupling capacitor cin at the base.
void spice_input(const Signal& signal, long double cin);
// The signal's load RL through the coupling capacitor cout from node, if
// it names one.
void spice_load(const Signal& signal, const char* node, long double cout);
// A comment line: "* " and the text.
void spice_comment(const char* text);
// Q1 from c, b and e, with a model whose BF is Ver and whose IS makes the
// base-emitter voltage Ube at the collector current ic at 27 °C; the
// formula stands beside it.
void spice_transistor(Real Ver, Real Ube, Real ic);
// The operating point: ".control", "op" and a print of the vectors.
void spice_operating_point(const char* vectors);
// An echo line in the control block: the screen's labels and values of
// these report rows, for comparison.
void spice_screen(std::span<const ReportRow> rows, std::initializer_list<const char*> labels);
// The gain out/in at 1 kHz, printed as "gain" and in an echo line.
void spice_gain(const char* out, const char* in);
// The end of the control block and of the netlist.
void spice_end();

}  // namespace shell
