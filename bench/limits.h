// What the benchmark holds every program to; the figures are printed as
// met or MISSED against these. Written by bench/results from the figures of
// its run, each with its margin and the reason for it; edit the margins
// and reasons there, not here.
#pragma once
#include <cstddef>

namespace bench::limits {

constexpr double B60_BYTES_PER_KEY = 114;
constexpr double BYTES_PER_KEY = 117.6;
constexpr double BYTES_PER_KEY_256 = 142.8;
constexpr int WRITES_PER_KEY = 1;
constexpr std::size_t FIRST_FRAME_BYTES = 1900;
constexpr double FIRST_FRAME_OVER_TRUE_MS = 1.0;
constexpr double ESC_TO_END_OVER_FLOOR = 1.5;
constexpr double PEAK_RSS_OVER_FLOOR = 2.0;
constexpr long EXECUTABLE_BYTES = 150000;
constexpr double INSTRUCTIONS_PER_KEY = 120000;

}  // namespace bench::limits
