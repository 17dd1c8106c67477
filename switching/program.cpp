// tigrun as the shell runs it.
#include "switching/tigrun.h"
#include "shell/version.h"

// Binds tigrun's texts, tables and functions into the one record the shell drives it through;
// netlist() fetches the same record.
const shell::Program& shell::the_program() {
    // Built on the first call and then kept, so returned references stay valid; initializers must
    // follow shell::Program's member order.
    static const Program program = {
        .title = tigrun::TITLE,
        .title_column = 21,
        .intro = tigrun::intro,
        .credit1 = "tigrun - grobe Berechnung einer npn-Schaltstufe",
        .credit2 = shell::VERSION_LINE,
        .reset = tigrun::reset,
        .defaults = tigrun::defaults,
        .settings = tigrun::settings,
        .drawing = tigrun::drawing,
        .gelb = tigrun::gelb,
        .Anzeige = tigrun::Anzeige,
        .keys = tigrun::keys,
        .report = tigrun::report,
        .netlist = tigrun::netlist,
        .closer = tigrun::closer,
    };
    return program;
}
