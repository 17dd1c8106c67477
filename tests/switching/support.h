// Helpers for the tigrun tests: the inputs as one value and the value
// fields read back.
#pragma once
#include <array>
#include <string>

#include "shell/console/screen.h"
#include "switching/tigrun.h"
#include "tests/switching/fields.h"

namespace tigrun_test {

// The five inputs: Ub, Uv, irv, Rc, Ver.
using State = std::array<long double, 5>;
inline State now() { return {tigrun::Ub, tigrun::Uv, tigrun::irv, tigrun::Rc, tigrun::Ver}; }
inline const State DEFAULTS = {5.0, 2.0, 73, 1000, 400};

// The field's text, without the blanks at its end.
inline std::string shown(const shell::Screen& s, Field f) { return testing_support::field_text(s, FIELDS[f]); }

}  // namespace tigrun_test
