// What the keys keep each input within; a settings file is held to the same.
#pragma once
#include "shell/resistors/tables.h"
#include "shell/step.h"
#include "switching/state.h"

namespace tigrun {

constexpr shell::Range UB_RANGE{0.8, 100};
constexpr shell::Range UV_RANGE{0.9, 100};
constexpr shell::Range VER_RANGE{10, 100000};
constexpr shell::Range RV_RANGE{0, shell::E24_LAST};
constexpr shell::Range RC_RANGE{1, 1000000};

}  // namespace tigrun
