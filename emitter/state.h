// vardek: rough design of one npn common-emitter amplifier stage. The whole
// state lives in these globals for the whole run; the keys write the inputs,
// Anzeige reads them and writes Uc (in half-supply mode) and Iq.
#pragma once
#include <cstdint>

#include "shell/resistors/series.h"
#include "shell/real/real.h"

namespace vardek {

// Inputs, kept in the settings file.
extern Real Ub;                  // supply voltage, V
extern Real Uc;                  // collector quiescent voltage, V
extern Real Ube;                 // base-emitter voltage, V
extern Real Ver;                 // current gain of the transistor
extern Real ir1, ir2, irc, ire;  // series indices of R1, R2, Rc, Re
extern Real irp;                 // trimmer index of Rp
extern std::uint8_t reihe;       // 1 = E12, 2 = E24
extern std::uint8_t w_anz;       // 2 = R1 given, R2 computed; 1 = the other way
extern std::uint8_t w_anzj;      // 1 = Uc follows Ub/2; 2 = Uc set by hand

// Written by Anzeige only.
extern Real Iq;  // cross current of the base divider, A

// Scratch values of the series switch, ohms.
extern Real h_ir1, h_ir2, h_irc, h_ire;

// R1, R2, Re and Rc, moved together by the series switch.
extern const shell::SeriesSet resistors;

// The start values. Iq and the scratch values have none: they keep what
// they hold when the start sequence runs again.
// Every global as the process starts, before the defaults: for runs that
// share one process (tests, fuzzing), so none sees what another left.
void reset();

void defaults();

}  // namespace vardek
