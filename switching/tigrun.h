// What tigrun brings to the shared flow, besides its state: one part a file.
#pragma once
#include <span>

#include "switching/state.h"
#include "shell/closer.h"
#include "shell/program.h"

namespace tigrun {

// Base-emitter voltage, and collector-emitter voltage when switched on.
constexpr Real UBE = 0.6;
constexpr Real UCE_SAT = 0.2;

// In the intro box and on the title bar of the schematic screen.
constexpr char TITLE[] = "npn-Schaltstufen-Berechnung (grob)";

extern const std::span<const shell::Piece> intro;       // intro.cpp
void drawing();                                         // drawing.cpp
void gelb();                                            // gelb.cpp
void Anzeige();                                         // anzeige.cpp
extern const std::span<const shell::KeyRow> keys;       // keys.cpp
extern const shell::SettingsLayout settings;            // settings.cpp
extern const std::span<const shell::ReportRow> report;  // report.cpp
const char* netlist(const shell::Signal& signal);       // netlist.cpp

// The closer operating point of the present design, and the report's
// closer section on standard output (closer.cpp).
shell::OperatingPoint closer_point();
void closer(const shell::Signal& signal);

}  // namespace tigrun
