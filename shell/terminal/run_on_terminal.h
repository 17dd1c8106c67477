// Runs a program on the real terminal: raw mode, signals, the diff flush
// before every wait, and the terminal given back on every way out.
#pragma once

#include "shell/program.h"

namespace shell::term {

// Returns the process exit status: 1 where the start failed or the values
// could not be saved. With a file, the settings are read from there and
// saved there alone.
int run_on_terminal(const Program& program, const char* file = nullptr);

}  // namespace shell::term
