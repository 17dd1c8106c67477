// Helpers for the tigrun tests: a keyboard that lets a test act between
// keys, a scratch directory to run the whole program in, and field reading.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/screen.h"
#include "tests/support/screen_text.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/script_host.h"

namespace tigrun_test {

// A scripted keyboard with a hook before each key.
using SteppedHost = testing_support::ScriptHost;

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
    std::string t = testing_support::cells_text(s, f.x, f.y, f.width);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

inline const FieldPos& field_named(const std::string& name) {
    for (const FieldPos& f : FIELDS)
        if (name == f.name) return f;
    throw std::out_of_range(name);
}

}  // namespace tigrun_test
