// Runs the program's core on the in-memory screen with a script and keeps
// the screen as it stands each time the program waits for a key: the
// pictures a terminal must show, one per flush.
#pragma once
#include <string>
#include <vector>

#include "bench/script.h"
#include "shell/screen.h"

namespace bench {

// The intro screen, the schematic screen after the Space, the screen after
// each step, and last the exit screen; the run starts from the defaults.
std::vector<shell::Screen> snapshots(const std::vector<Step>& steps);

// A fresh directory holding the running executable (or a copy of a program)
// under name, so that the settings file of a run lands there and starts out
// missing. Removed, with what the run left in it, when the object goes.
class Sandbox {
public:
    explicit Sandbox(const std::string& name, const std::string& copy_of = "");
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    const std::string& dir() const { return dir_; }
    const std::string& program() const { return program_; }

private:
    std::string dir_, program_;
};

}  // namespace bench
