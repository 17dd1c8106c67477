// What the keys keep each input within; a settings file is held to the same.
#pragma once
#include "collector/state.h"
#include "shell/resistors/series.h"
#include "shell/step.h"
#include "shell/real/real.h"

namespace solmir {

constexpr shell::Range UB_RANGE{1, 100};
constexpr shell::Range UBE_RANGE{0.55, 0.9};
constexpr shell::Range VER_RANGE{10, 1000};
// Ue and Ube keep this much below Ub between them.
constexpr Real UE_MARGIN = 0.5;
constexpr shell::Range UE_RANGE{0.5, UB_RANGE.high - UE_MARGIN};

// A resistor index: within the active series.
inline shell::Range index_range() { return shell::series_range(reihe); }
inline shell::Range ue_range() { return {UE_RANGE.low, (Ub - Ube) - UE_MARGIN}; }

}  // namespace solmir
