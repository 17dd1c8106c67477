// What one program brings to the shared flow: its texts, state, drawing,
// keys and results. The shell runs every program through the same flow.
#pragma once
#include <cstdint>
#include <span>

#include "shell/console/field.h"
#include "shell/console/piece.h"
#include "shell/settings/settings.h"

namespace shell {

struct Signal;  // shell/closer.h

// One row of a key table: the plain codes that trigger it, and the scan code
// after a 0 that does (0 when none).
struct KeyRow {
    const char* codes;
    std::uint8_t scan;
    void (*action)();
};

// One line of the report: a value field and the words the screen puts
// beside it ("" where the field's text speaks for itself).
struct ReportRow {
    const char* label;
    Rect rect;
};

struct Program {
    const char* title;  // in the intro box, from title_column
    int title_column;
    std::span<const Piece> intro;  // the program's rows 5 to 21 of the intro screen
    const char* credit1;           // exit screen, rows 9 and 10
    const char* credit2;
    // Every global as the process starts; a real run never needs it, runs
    // that share a process begin with it.
    void (*reset)();
    void (*defaults)();
    SettingsLayout settings;
    void (*drawing)();  // title bar and drawing area
    void (*gelb)();     // the hot-key letters
    void (*Anzeige)();  // every result and value field
    std::span<const KeyRow> keys;
    std::span<const ReportRow> report;  // every value field, in screen order
    // The design for ngspice on standard output; where there is none to
    // give, nothing is written and the reason is returned (else null).
    const char* (*netlist)(const Signal& signal);
    void (*closer)(const Signal& signal);  // the report's closer section
};

// The program this executable runs; each program defines it.
const Program& the_program();

// Looks a key up in the program's table: a plain code, or with extended the
// scan code after a 0. Null when the table has none.
const KeyRow* find_key(const Program& program, std::uint8_t code, bool extended);

}  // namespace shell
