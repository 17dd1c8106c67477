// A program's netlist read back as its parts: which part joins which nodes,
// and with what value, so its structure is checked without ngspice.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/program.h"

namespace testing_support {

// "RC ub c 4700": the name, the nodes (a resistor's or capacitor's two in
// alphabetical order: either way round is the same part), and the rest of
// the line (the value, a source's DC and AC words, a transistor's model).
struct Part {
    std::string name;
    std::vector<std::string> nodes;
    std::string value;
    friend bool operator==(const Part&, const Part&) = default;
};
std::ostream& operator<<(std::ostream& os, const Part& p);

// The part lines of the text, in their order; comments, the model and the
// control block left out.
std::vector<Part> parts_of(const std::string& netlist);
// The same parts in the same order; a wanted value "*" (a computed one)
// matches any.
::testing::AssertionResult same_parts(const std::vector<Part>& want, const std::vector<Part>& got);
// What the program's netlist() prints for the state it finds.
std::string netlist_text(const shell::Program& program);

}  // namespace testing_support
