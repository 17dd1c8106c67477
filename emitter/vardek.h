// What vardek brings to the shared flow, besides its state: one part a file.
#pragma once
#include <span>

#include "emitter/state.h"
#include "shell/program.h"
#include "shell/resistors/divider.h"

namespace vardek {

// In the intro box and on the title bar of the schematic screen.
constexpr char TITLE[] = "npn-Emitterschaltungs-Berechnung (grob)";

extern const std::span<const shell::Piece> intro;       // intro.cpp
void drawing();                                         // drawing.cpp
void gelb();                                            // gelb.cpp
void Anzeige();                                         // anzeige.cpp
extern const std::span<const shell::KeyRow> keys;       // keys.cpp
extern const shell::SettingsLayout settings;            // settings.cpp
extern const std::span<const shell::ReportRow> report;  // report.cpp
void netlist();                                         // netlist.cpp

// The stage as Anzeige works it out from the inputs, Uc as it stands: the
// resistors in ohms, the quiescent point and the base divider.
struct Stage {
    Real Rc, Re, Rp;
    Real ic, Ue, UBasis, iBasis;
    shell::Divider divider;
};
Stage stage();  // anzeige.cpp

}  // namespace vardek
