// What tigrun brings to the shared flow, besides its state: one part a file.
#pragma once
#include <span>

#include "switching/state.h"
#include "shell/program.h"

namespace tigrun {

// In the intro box and on the title bar of the schematic screen.
constexpr char TITLE[] = "npn-Schaltstufen-Berechnung (grob)";

extern const std::span<const shell::Piece> intro;  // intro.cpp
void drawing();                                    // drawing.cpp
void gelb();                                       // gelb.cpp
void Anzeige();                                    // anzeige.cpp
extern const std::span<const shell::KeyRow> keys;  // keys.cpp
extern const shell::SettingsLayout settings;       // settings.cpp

}  // namespace tigrun
