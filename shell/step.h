// The step of one key, followed by the clamp in the step's direction: a
// value that reaches or passes its limit becomes the limit. Nothing snaps a
// value to the step grid.
#pragma once
#include "shell/real/real.h"

namespace shell {

// The values a key keeps its quantity within: low <= v <= high.
struct Range {
    Real low, high;
    constexpr bool holds(Real v) const { return v >= low && v <= high; }
};

inline void step_up(Real& value, Real step, Real limit) {
    value += step;
    if (value >= limit) value = limit;
}

inline void step_down(Real& value, Real step, Real limit) {
    value -= step;
    if (value <= limit) value = limit;
}

}  // namespace shell
