// The outer flow all three programs share: start sequence and intro screen,
// the schematic screen and its key loop, the exit screen and the save.
#pragma once

#include "shell/program.h"

namespace shell {

// Runs the whole flow on the console with the run's settings store; returns
// when the program is to end, false when the settings could not be saved
// (store.failure() says why).
bool run(const Program& program, SettingsStore& store);

}  // namespace shell
