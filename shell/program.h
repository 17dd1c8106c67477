// What one program brings to the shared flow: its texts, state, drawing,
// keys and results. The shell runs every program through the same flow.
#pragma once
#include <cstdint>

#include "shell/settings.h"

namespace shell {

// A piece of an intro row, printed with cprintf (an arrow goes in as %c).
struct Piece {
    std::uint8_t colour;
    const char* text;
    int arg1 = 0, arg2 = 0;
};

// One row of the instruction area: up to three pieces, each its own colour.
struct IntroRow {
    Piece pieces[3];
};

// One row of a key table: the plain codes that trigger it, and the scan code
// after a 0 that does (0 when none).
struct KeyRow {
    const char* codes;
    std::uint8_t scan;
    void (*action)();
};

struct Program {
    const char* title;                 // in the intro box, from title_column
    int title_column;
    const IntroRow* intro;             // rows 5 to 21 of the instruction area
    int intro_rows;
    const char* credit1;               // exit screen, rows 9 and 10
    const char* credit2;
    void (*defaults)();
    SettingsLayout settings;
    void (*drawing)();                 // title bar and drawing area
    void (*gelb)();                    // the hot-key letters
    void (*Anzeige)();                 // every result and value field
    const KeyRow* keys;
    int key_count;
};

// The program this executable runs; each program defines it.
const Program& the_program();

}  // namespace shell
