// vardek as the shell runs it.
#include "emitter/vardek.h"
#include "shell/version.h"

// Gathers vardek's state functions, screen parts, keys and outputs into the one table through
// which the shell's callers reach them.
const shell::Program& shell::the_program() {
    // Built once, on the first call, so the returned reference stays valid; the designated
    // initializers must follow Program's member order.
    static const Program program = {
        .title = vardek::TITLE,
        .title_column = 16,
        .intro = vardek::intro,
        .credit1 = "vardek - grobe Berechnung einer npn-Emitterschaltung",
        .credit2 = shell::VERSION_LINE,
        .reset = vardek::reset,
        .defaults = vardek::defaults,
        .settings = vardek::settings,
        .drawing = vardek::drawing,
        .gelb = vardek::gelb,
        .Anzeige = vardek::Anzeige,
        .keys = vardek::keys,
        .report = vardek::report,
        .netlist = vardek::netlist,
        .closer = vardek::closer,
    };
    return program;
}
