// What solmir brings to the shared flow, besides its state: one part a file.
#pragma once
#include <span>

#include "collector/state.h"
#include "shell/program.h"
#include "shell/closer.h"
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
const char* netlist(const shell::Signal& signal);       // netlist.cpp

// The stage as Anzeige works it out from the inputs, Ue as it stands: the
// selected emitter resistance in ohms, the quiescent point and the divider.
struct Stage {
    Real Re;
    Real ic, UBasis, iBasis;
    shell::Divider divider;
};
Stage stage();  // anzeige.cpp

// The coupling capacitors sized for the lower cut-off fu; the netlist
// holds them.
struct Capacitors {
    long double cin, cout;  // cout with a load only
};

// The closer calculation of the present design (closer.cpp): only where
// bias.positive do the other members hold.
struct Closer {
    long double Re;
    shell::Bias bias;
    shell::Transistor t;
    shell::OperatingPoint op;
    long double Zin, Zout;
    Capacitors caps;
};
Closer closer_design(const shell::Signal& signal);
// The report's closer section on standard output.
void closer(const shell::Signal& signal);

}  // namespace solmir
