// vardek as the shell runs it.
#include "emitter/vardek.h"

const shell::Program& shell::the_program() {
    static const Program vardek_program{
        "npn-Emitterschaltungs-Berechnung (grob)",
        16,
        vardek::intro,
        vardek::intro_count,
        "vardek - grobe Berechnung einer npn-Emitterschaltung",
        "Version vom 24.12.2026",
        vardek::defaults,
        vardek::einstellungen,
        vardek::drawing,
        vardek::gelb,
        vardek::Anzeige,
        vardek::tasten,
        vardek::tasten_count,
    };
    return vardek_program;
}
