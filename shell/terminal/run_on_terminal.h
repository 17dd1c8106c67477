// Runs a program on the real terminal: raw mode, signals, the diff flush
// before every wait, and the terminal given back on every way out.
#pragma once

#include "shell/program.h"

namespace shell::term {

// Returns the process exit status: 1 where the start failed, or where a
// settings file the user named could not be saved.
int run_on_terminal(const Program& program, bool named_file);

}  // namespace shell::term
