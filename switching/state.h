// tigrun: an npn transistor as a switch. The load Rc (a relay coil, say) sits
// between Ub and the collector, the input Uein drives the base through Rv.
// The whole state lives in these globals for the whole run; the keys write
// the inputs, Anzeige reads them and writes the results.
#pragma once
#include "shell/real/real.h"

namespace tigrun {

// Inputs, kept in the settings file.
extern Real Ub;   // supply voltage, V
extern Real Uv;   // input voltage Uein, V
extern Real irv;  // E24 index of Rv
extern Real Rc;   // collector load, ohms, a free value
extern Real Ver;  // current gain as measured

// Written by Anzeige only.
extern Real Ibasis;  // base current, A
extern Real Ic;      // collector current, A
extern Real m;       // overdrive factor

// The start values. The results have none: they keep what they hold when
// the start sequence runs again.
// Every global as the process starts, before the defaults: for runs that
// share one process (tests, fuzzing), so none sees what another left.
void reset();

void defaults();

}  // namespace tigrun
