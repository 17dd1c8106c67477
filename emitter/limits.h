// What the keys keep each input within; a settings file is held to the same.
#pragma once
#include "emitter/state.h"
#include "shell/resistors/series.h"
#include "shell/step.h"
#include "shell/real/real.h"

namespace vardek {

constexpr shell::Range UB_RANGE{1, 100};
constexpr shell::Range UBE_RANGE{0.55, 0.9};
constexpr shell::Range VER_RANGE{10, 1000};
// Uc keeps this much below Ub, and Ub as much above a hand-set Uc.
constexpr Real UC_MARGIN = 0.5;
constexpr shell::Range UC_RANGE{0.5, UB_RANGE.high - UC_MARGIN};

// A resistor index: within the active series.
inline shell::Range index_range() { return shell::series_range(reihe); }
inline shell::Range uc_range() { return {UC_RANGE.low, Ub - UC_MARGIN}; }

}  // namespace vardek
