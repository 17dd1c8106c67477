// tigrun as the shell runs it.
#include "shell/program.h"
#include "switching/tigrun.h"

const shell::Program& shell::the_program() {
    static const Program program = {
        "npn-Schaltstufen-Berechnung (grob)",
        21,
        tigrun::intro,
        tigrun::intro_rows,
        "tigrun - grobe Berechnung einer npn-Schaltstufe",
        "Version vom 24.12.2026",
        tigrun::defaults,
        tigrun::settings,
        tigrun::drawing,
        tigrun::gelb,
        tigrun::Anzeige,
        tigrun::keys,
        tigrun::key_count,
    };
    return program;
}
