// Runs a program on the real terminal: raw mode, signals, the diff flush
// before every wait, and the terminal given back on every way out.
#pragma once

#include "shell/program.h"

namespace shell::term {

// Returns the process exit status.
int run_on_terminal(const Program& program);

}  // namespace shell::term
