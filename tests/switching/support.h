// Helpers for the tigrun tests: the inputs as one value, a scratch directory
// to run the whole program in, and field reading.
#pragma once
#include <array>
#include <stdexcept>
#include <string>

#include "shell/screen.h"
#include "switching/tigrun.h"
#include "tests/support/screen_text.h"
#include "tests/support/scratch_dir.h"

namespace tigrun_test {

// The five inputs: Ub, Uv, irv, Rc, Ver.
using State = std::array<long double, 5>;
inline State now() { return {tigrun::Ub, tigrun::Uv, tigrun::irv, tigrun::Rc, tigrun::Ver}; }
inline const State DEFAULTS = {5.0, 2.0, 73, 1000, 400};

// The current directory for one test, holding an executable named tigrun.
struct ScratchDir : testing_support::ScratchDir {
    ScratchDir() : testing_support::ScratchDir("tigrun") {}
};

// A value field of the schematic screen: where it stands and how wide it is.
struct FieldPos {
    const char* name;
    int x, y, width;
};

// The nine value fields, left column, row and width.
inline const FieldPos FIELDS[] = {
    {"Ub", 46, 3, 8},     {"Ub ein", 49, 9, 8}, {"Uein", 6, 13, 8},
    {"Ver", 58, 14, 8},   {"Rv", 16, 15, 15},   {"Rc", 37, 6, 15},
    {"Ibasis", 16, 9, 15}, {"Ic", 18, 6, 13},   {"m", 8, 20, 8},
};

// The field's cells without trailing blanks.
inline std::string field_text(const shell::Screen& s, const FieldPos& f) {
    return testing_support::trim_end(testing_support::cells_text(s, f.x, f.y, f.width));
}

inline const FieldPos& field_named(const std::string& name) {
    for (const FieldPos& f : FIELDS)
        if (name == f.name) return f;
    throw std::out_of_range(name);
}

}  // namespace tigrun_test
