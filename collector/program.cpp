// solmir as the shell runs it.
#include "collector/solmir.h"

// The qualified name makes this a member of shell, so Program needs no prefix in the body.
const shell::Program& shell::the_program() {
    // Built once, on the first call; the designators must keep the order of Program's members.
    static const Program program = {
        .title = solmir::TITLE,
        .title_column = 16,
        .intro = solmir::intro,
        .credit1 = "solmir - grobe Berechnung einer npn-Kollektorschaltung",
        .credit2 = "Version vom 24.12.2026",
        .reset = solmir::reset,
        .defaults = solmir::defaults,
        .settings = solmir::settings,
        .drawing = solmir::drawing,
        .gelb = solmir::gelb,
        .Anzeige = solmir::Anzeige,
        .keys = solmir::keys,
    };
    return program;
}
