#include "collector/solmir.h"
#include "collector/state.h"

namespace {

const shell::Program SOLMIR = {
    .title = "npn-Kollektorschaltungs-Berechnung (grob)",
    .title_column = 16,
    .intro = solmir::intro_rows,
    .intro_rows = solmir::intro_row_count,
    .credit1 = "solmir - grobe Berechnung einer npn-Kollektorschaltung",
    .credit2 = "Version vom 24.12.2026",
    .defaults = solmir::defaults,
    .settings = solmir::settings,
    .drawing = solmir::drawing,
    .gelb = solmir::gelb,
    .Anzeige = solmir::Anzeige,
    .keys = solmir::keys,
    .key_count = solmir::key_count,
};

}  // namespace

const shell::Program& shell::the_program() { return SOLMIR; }
