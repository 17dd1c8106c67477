// The programs' command line: NAME [FILE], NAME --report [FILE],
// NAME --spice [FILE], NAME --help and NAME --version.
#pragma once

#include "shell/program.h"

namespace shell {

// Runs the program on the terminal with the run's settings store.
using Interactive = int (*)(const Program& program, SettingsStore& store);

// Does what the arguments ask and returns the exit status: 0, 1 where a
// named file cannot be read or saved, 2 for arguments it does not know.
int command_line(const Program& program, int argc, char** argv, Interactive interactive);

}  // namespace shell
