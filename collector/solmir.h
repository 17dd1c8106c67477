// What solmir brings to the shared flow, besides its state: one part a file.
#pragma once
#include <span>

#include "collector/state.h"
#include "shell/program.h"
#include "shell/resistors/divider.h"

namespace solmir {

// In the intro box and on the title bar of the schematic screen.
constexpr char TITLE[] = "npn-Kollektorschaltungs-Berechnung (grob)";

extern const std::span<const shell::Piece> intro;       // intro.cpp
void drawing();                                         // drawing.cpp
void gelb();                                            // gelb.cpp
void Anzeige();                                         // anzeige.cpp
extern const std::span<const shell::KeyRow> keys;       // keys.cpp
extern const shell::SettingsLayout settings;            // settings.cpp
extern const std::span<const shell::ReportRow> report;  // report.cpp
void netlist();                                         // netlist.cpp

// The stage as Anzeige works it out from the inputs, Ue as it stands: the
// selected emitter resistance in ohms, the quiescent point and the divider.
struct Stage {
    Real Re;
    Real ic, UBasis, iBasis;
    shell::Divider divider;
};
Stage stage();  // anzeige.cpp

}  // namespace solmir
