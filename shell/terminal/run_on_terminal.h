// Runs a program on the real terminal: raw mode, signals, the diff flush
// before every wait, and the terminal given back on every way out.
#pragma once

#include "shell/program.h"

namespace shell::term {

// Returns the process exit status: 1 where the start failed or the values
// could not be saved to the run's store.
int run_on_terminal(const Program& program, SettingsStore& store);

}  // namespace shell::term
