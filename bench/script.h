// The key scripts the benchmark plays, each key both as the console's code
// (made with the tests' key vocabulary, tests/support/keys.h, for the run on
// the in-memory screen) and as the bytes a terminal sends.
#pragma once
#include <string>
#include <vector>

#include "shell/console/console.h"

namespace bench {

struct Step {
    std::string name;  // as written in the script: "b", "A-b", "C-up"
    shell::Key key;
    std::string bytes;  // what an xterm sends for it
};

struct Script {
    std::string name;
    std::vector<Step> steps;  // after the Space that opens the schematic screen
};

// Parses a script: tokens separated by blanks, each a key with an optional
// "*count": a plain character ("b", "1"), "A-x" for Alt with a letter or
// digit, "up", "down", and "A-up", "C-up", "A-down", "C-down". Throws
// std::invalid_argument on an unknown token.
std::vector<Step> parse_script(const std::string& text);

// The scripts of the program named name ("vardek", "solmir", "tigrun").
std::vector<Script> scripts_for(const std::string& name);

}  // namespace bench
