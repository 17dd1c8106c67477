// The outer flow all three programs share: start sequence and intro screen,
// the schematic screen and its key loop, the exit screen and the save.
#pragma once

#include "shell/program.h"

namespace shell {

// Runs the whole flow on the console; returns when the program is to end,
// false when the settings could not be saved (save_failure() says why).
bool run(const Program& program);

}  // namespace shell
