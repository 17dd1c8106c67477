// solmir: rough design of one npn common-collector stage (emitter follower).
// The whole state lives in these globals for the whole run; the keys write
// the inputs, Anzeige reads them and writes Ue (in half-supply mode) and Iq.
#pragma once
#include <cstdint>

#include "shell/resistors/series.h"
#include "shell/real/real.h"

namespace solmir {

// Inputs, kept in the settings file.
extern Real Ub;              // supply voltage, V
extern Real Ue;              // emitter voltage, V
extern Real Ube;             // base-emitter voltage, V
extern Real Ver;             // current gain of the transistor
extern Real ir1, ir2, ire;   // series indices of R1, R2, the fixed Re
extern Real irp;             // trimmer index of the trimmer Re
extern std::uint8_t reihe;   // 1 = E12, 2 = E24
extern std::uint8_t w_anzr;  // 2 = R1 given, R2 computed; 1 = the other way
extern std::uint8_t w_anzj;  // 1 = Ue follows Ub/2; 2 = Ue set by hand
extern std::uint8_t w_anze;  // 2 = fixed emitter resistor; 1 = trimmer

// Written by Anzeige only.
extern Real Iq;  // cross current of the base divider, A

// Scratch values of the series switch, ohms.
extern Real h_ir1, h_ir2, h_ire;

// R1, R2 and Re, moved together by the series switch.
extern const shell::SeriesSet resistors;

// The start values. Ue, Iq and the scratch values have none: they keep what
// they hold when the start sequence runs again.
// Every global as the process starts, before the defaults: for runs that
// share one process (tests, fuzzing), so none sees what another left.
void reset();

void defaults();

}  // namespace solmir
