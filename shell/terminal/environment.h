// What the terminal can do, judged from the environment as terminal
// programs conventionally do, so that nothing needs asking: the colour
// depth, whether erasing fills in the current background colour (where
// not, blanks are written), whether it has xterm's Alt modes, whether it is
// known to show synchronized frames whole, whether it can address the
// cursor at all, and what is asked all the same.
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
    const char* mlterm = nullptr;
    // The locale names a character set (not C or POSIX): nothing tells
    // otherwise whether the terminal takes UTF-8.
    bool charset_told = true;
};

struct TerminalTraits {
    ColourMode colours;
    bool erase_fills;
    bool alt_modes = true;     // xterm's modes 1036 and 1039
    bool syncs = false;        // frames wrapped in synchronized output (mode 2026)
    bool addresses = true;     // cursor addressing; without it the program cannot run
    bool asks_cursor = false;  // the one question: the cursor after a UTF-8 character
};

TerminalTraits judge_terminal(const Environment& env);
// The process's own environment; charset_told: the locale's judgement.
Environment environment(bool charset_told = true);

}  // namespace shell::term
