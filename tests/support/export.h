// The programs beyond the screen: a built program run with --report or
// --spice on a design, and ngspice on the netlist it writes. Each program's
// tests give the designs and what the screen's model computes for them;
// tests/support/export_test.cpp checks every design the same way.
#pragma once
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "shell/real/real.h"
#include "tests/support/keys.h"

namespace testing_support {

struct Design {
    const char* name;
    Keys keys;  // from the defaults, after Space on the intro screen
    // Whether ngspice's transistor with a huge current gain must meet the
    // screen's quiescent point: the design's own rough model holds there.
    bool holds;
};

inline void PrintTo(const Design& d, std::ostream* os) { *os << d.name; }

// What the rough model computes for the present inputs: collector current,
// base and emitter voltage. Each program's tests define both.
struct Quiescent {
    Real ic, UBasis, Ue;
};
std::span<const Design> program_designs();
Quiescent program_quiescent();

// A process's exit status and what it wrote.
struct Output {
    int status = -1;
    std::string out, err;
};
// Runs argv[0] with the arguments, standard input from /dev/null.
Output run_command(const std::vector<std::string>& argv);

// The built executable of the program under test (PROGRAM_EXE).
std::string program_exe();

// ngspice -b on the netlist: its output and every "name = value" it printed.
struct Spice {
    Output run;
    std::map<std::string, double> values;
};
Spice run_ngspice(const std::string& netlist);

// The report's screen lines after its title, up to the closer section:
// label and value each, in order.
std::vector<std::pair<std::string, std::string>> report_lines(const std::string& report);

}  // namespace testing_support
