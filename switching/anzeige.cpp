// The results of the switch stage and every value field beside the drawing.
#include "shell/field.h"
#include "shell/screen.h"
#include "shell/tables.h"
#include "switching/tigrun.h"

namespace tigrun {

namespace {

using shell::BLUE;
using shell::BROWN;
using shell::GREEN;
using shell::LIGHTRED;
using shell::RED;

// A field and where its value comes from.
struct Result {
    shell::ValueField field;
    long double (*value)();
};

constexpr Result results[] = {
    {{{46, 3, 53, 3}, GREEN, "%2.1Lf V"}, [] { return Ub; }},
    {{{49, 9, 56, 9}, GREEN, "%2.1Lf V"}, [] { return Ub; }},
    {{{6, 13, 13, 13}, GREEN, "%2.1Lf V"}, [] { return Uv; }},
    {{{58, 14, 65, 14}, BLUE, "%3.0Lf"}, [] { return Ver; }},
    {{{16, 15, 30, 15}, BROWN, "%3.3Lf Kohm"}, [] { return wert24(irv) / 1000; }},
    {{{37, 6, 51, 6}, BROWN, "%3.3Lf Kohm"}, [] { return Rc / 1000; }},
    {{{16, 9, 30, 9}, RED, "%4.0Lf µA"}, [] { return Ibasis * 1000000; }},
    {{{18, 6, 30, 6}, RED, "%3.3Lf mA"}, [] { return Ic * 1000; }},
    {{{8, 20, 15, 20}, LIGHTRED, "%3.3Lf"}, [] { return m; }},
};

// Base-emitter voltage, and collector-emitter voltage when switched on.
constexpr long double UBE = 0.6;
constexpr long double UCE_SAT = 0.2;

}  // namespace

void Anzeige() {
    Ibasis = (Uv - UBE) / wert24(irv);
    Ic = (Ub - UCE_SAT) / Rc;
    m = Ibasis * Ver / Ic;
    for (const Result& r : results) shell::show(r.field, r.value());
}

}  // namespace tigrun
