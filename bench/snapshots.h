// Runs the program's core on the in-memory screen with a script and keeps
// the screen as it stands each time the program waits for a key: the
// pictures a terminal must show, one per flush.
#pragma once
#include <vector>

#include "bench/script.h"
#include "shell/console/screen.h"

namespace bench {

// The intro screen, the schematic screen after the Space, the screen after
// each step, and last the exit screen; the run starts from the defaults.
std::vector<shell::Screen> snapshots(const std::vector<Step>& steps);

}  // namespace bench
