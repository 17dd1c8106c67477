// tigrun: an npn transistor as a switch. The load Rc (a relay coil, say) sits
// between Ub and the collector, the input Uein drives the base through Rv.
#pragma once
#include <cstdint>

#include "shell/program.h"

namespace tigrun {

// Inputs, kept in the settings file.
extern long double Ub;    // supply voltage, V
extern long double Uv;    // input voltage Uein, V
extern long double irv;   // E24 index of Rv
extern long double Rc;    // collector load, ohms, a free value
extern long double Ver;   // current gain as measured

// Results of the last Anzeige.
extern long double Ibasis;  // A
extern long double Ic;      // A
extern long double m;       // overdrive factor

void defaults();
void drawing();
void gelb();
void Anzeige();

extern const shell::KeyRow keys[];
extern const int key_count;

extern const shell::IntroRow intro[];
extern const int intro_rows;

extern const shell::SettingsLayout settings;
bool usable();

}  // namespace tigrun
