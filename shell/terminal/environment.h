// What the terminal can do, judged from the environment as terminal
// programs conventionally do: the colour depth, whether erasing fills in
// the current background colour (where not, blanks are written), whether
// it has xterm's Alt modes, whether it answers DECRQM, and whether it can
// address the cursor at all.
#pragma once

#include "shell/terminal/colour_mode.h"

namespace shell::term {

// The variables the judgement reads; null or empty: not set.
struct Environment {
    const char* term = nullptr;
    const char* colorterm = nullptr;
    const char* sty = nullptr;   // set inside GNU screen
    const char* tmux = nullptr;  // set inside tmux
    // Set by terminals that make themselves known; each has 256 colours.
    const char* xterm_version = nullptr;
    const char* vte_version = nullptr;
    const char* term_program = nullptr;
    const char* wt_session = nullptr;
};

struct TerminalTraits {
    ColourMode colours;
    bool erase_fills;
    bool alt_modes = true;  // xterm's modes 1036 and 1039
    bool asks_sync = true;  // DECRQM is asked (else frames are not wrapped)
    bool addresses = true;  // cursor addressing; without it the program cannot run
};

TerminalTraits judge_terminal(const Environment& env);
// The process's own environment.
Environment environment();

}  // namespace shell::term
