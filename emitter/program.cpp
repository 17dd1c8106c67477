// vardek as the shell runs it.
#include "emitter/vardek.h"

const shell::Program& shell::the_program() {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid and each caller sees the same record.
    static const Program program = {
        .title = vardek::TITLE,
        .title_column = 16,
        .intro = vardek::intro,
        .credit1 = "vardek - grobe Berechnung einer npn-Emitterschaltung",
        .credit2 = "Version vom 24.12.2026",
        .reset = vardek::reset,
        .defaults = vardek::defaults,
        .settings = vardek::settings,
        .drawing = vardek::drawing,
        .gelb = vardek::gelb,
        .Anzeige = vardek::Anzeige,
        .keys = vardek::keys,
    };
    return program;
}
