// What vardek brings to the shared flow, besides its state: one part a file.
#pragma once
#include <span>

#include "emitter/state.h"
#include "shell/program.h"
#include "shell/closer.h"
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
const char* netlist(const shell::Signal& signal);       // netlist.cpp

// The stage as Anzeige works it out from the inputs, Uc as it stands: the
// resistors in ohms, the quiescent point and the base divider.
struct Stage {
    Real Rc, Re, Rp;
    Real ic, Ue, UBasis, iBasis;
    shell::Divider divider;
};
Stage stage();  // anzeige.cpp

// The capacitors sized for the lower cut-off fu; the netlist holds them.
struct Capacitors {
    long double cin, ce, cout;  // cout with a load only
    bool has_ce;                // a trimmer to bypass
};

// The closer calculation of the present design (closer.cpp): only where
// bias.positive do the other members hold.
struct Closer {
    long double Rc, Re, Rp;
    shell::Bias bias;
    shell::Transistor t;
    shell::OperatingPoint op;
    long double Zin;
    Capacitors caps;
};
Closer closer_design(const shell::Signal& signal);
// The report's closer section on standard output.
void closer(const shell::Signal& signal);

}  // namespace vardek
