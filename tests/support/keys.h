// Keys as getch delivers them, made by name, and one key run through a
// program's key table the way the key loop does.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/console/console.h"
#include "shell/program.h"

namespace testing_support {

using Keys = std::vector<shell::Key>;

// A plain character.
constexpr shell::Key key(char c) { return {static_cast<std::uint8_t>(c), 0}; }
// A key with no character code: 0, then scan.
constexpr shell::Key ext(std::uint8_t scan) { return {0, scan}; }
// Alt with a letter (either case) or digit; ext(scan::UNKNOWN) for any other.
shell::Key alt(char c);
// The characters of text, one plain key each.
Keys typed(const std::string& text);
// The same key n times.
Keys times(shell::Key k, int n);
// One script after the other.
Keys operator+(Keys a, const Keys& b);
Keys operator+(Keys a, shell::Key b);
Keys operator+(shell::Key a, const Keys& b);

// Runs the action the program's key table holds for the key; false when
// the table has no row for it (nothing ran).
bool press(shell::Key key, const shell::Program& program = shell::the_program());

}  // namespace testing_support
