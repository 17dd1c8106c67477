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
// J clamps Ue to Ub - Ube - 1/2 V, which lies below 0.5 V when Ub is low:
// then J takes Ue down to it, and Alt+J up to 0.5 V.
inline shell::Range ue_range() { return {UE_RANGE.low, (Ub - Ube) - UE_MARGIN}; }

// What the keys can make of Ub and Ue, and so what a file may hold. The
// lowest Ue: J at Ub 1 V with Ube at its top. From there, with Ube at its
// bottom, Alt+B in hand-set mode stops at Ue + Ube + 1/2 V, below 1 V.
constexpr Real UE_LOWEST = (UB_RANGE.low - UBE_RANGE.high) - UE_MARGIN;
constexpr Real UB_LOWEST = (UE_LOWEST + UBE_RANGE.low) + UE_MARGIN;
constexpr shell::Range UB_REACH{UB_LOWEST, UB_RANGE.high};
constexpr shell::Range UE_REACH{UE_LOWEST, (UB_RANGE.high - UBE_RANGE.low) - UE_MARGIN};

}  // namespace solmir
