// The step of one key, followed by the clamp in the step's direction: a
// value that reaches or passes its limit becomes the limit. Nothing snaps a
// value to the step grid.
#pragma once

namespace shell {

// The values a key keeps its quantity within: low <= v <= high.
struct Range {
    long double low, high;
    constexpr bool holds(long double v) const { return v >= low && v <= high; }
};

inline void step_up(long double& value, long double step, long double limit) {
    value += step;
    if (value >= limit) value = limit;
}

inline void step_down(long double& value, long double step, long double limit) {
    value -= step;
    if (value <= limit) value = limit;
}

}  // namespace shell
