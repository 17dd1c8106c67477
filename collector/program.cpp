// solmir as the shell runs it.
#include "collector/solmir.h"
#include "shell/version.h"

// Defines the function the shell declares, which ties this program's parts to the shared flow;
// netlist calls it too.
const shell::Program& shell::the_program() {
    // Built once, at the first call; later calls return the same object. Designated initialisers
    // must keep the member order of Program.
    static const Program program = {
        .title = solmir::TITLE,
        .title_column = 16,
        .intro = solmir::intro,
        .credit1 = "solmir - grobe Berechnung einer npn-Kollektorschaltung",
        .credit2 = shell::VERSION_LINE,
        .reset = solmir::reset,
        .defaults = solmir::defaults,
        .settings = solmir::settings,
        .drawing = solmir::drawing,
        .gelb = solmir::gelb,
        .Anzeige = solmir::Anzeige,
        .keys = solmir::keys,
        .report = solmir::report,
        .netlist = solmir::netlist,
        .closer = solmir::closer,
    };
    return program;
}
