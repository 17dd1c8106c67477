// What solmir brings to the shared flow, besides its state.
#pragma once

#include "shell/program.h"
#include "shell/series.h"

namespace solmir {

extern const shell::IntroRow intro_rows[];
extern const int intro_row_count;

// Title bar and drawing area, with every row of the schematic.
void drawing();
// The hot-key letters in yellow.
void gelb();
// Every result, recomputed and written into its value field.
void Anzeige();

extern const shell::KeyRow keys[];
extern const int key_count;

// R1, R2 and Re, moved together by the series switch.
extern const shell::SeriesSet resistors;

extern const shell::SettingsLayout settings;

}  // namespace solmir
