// The parts of vardek the shell runs: its screens, keys, results, settings
// layout and intro text.
#pragma once

#include "emitter/state.h"
#include "shell/program.h"

namespace vardek {

void drawing();
void gelb();
void Anzeige();

extern const shell::KeyRow tasten[];
extern const int tasten_count;

extern const shell::SettingsLayout einstellungen;
bool usable();

extern const shell::IntroRow intro[];
extern const int intro_count;

}  // namespace vardek
