// The outer flow all three programs share: start sequence and intro screen,
// the schematic screen and its key loop, the exit screen and the save.
#pragma once
#include <cstdint>

#include "shell/program.h"

namespace shell {

// The last key read by the flow.
extern std::uint8_t a;

// Runs the whole flow on the console; returns when the program is to end.
void run(const Program& program);

// Pieces of the flow, for tests.
void intro_screen(const Program& program);     // title box and bild1
void bild1(const Program& program);
void exit_screen(const Program& program);
// Looks a key up in the table; null when the table has none.
const KeyRow* find_key(const Program& program, std::uint8_t code, bool extended);

}  // namespace shell
