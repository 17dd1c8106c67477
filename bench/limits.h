// What the benchmark holds every program to; the figures are printed as
// met or MISSED against these. Written by bench/results from the figures of
// its run: each limit the figure of its program (and script) and a margin;
// edit the margins and their reasons there, not here.
#pragma once
#include <string_view>

namespace bench::limits {

// The figure of which program (and script), and its bound.
struct Limit {
    std::string_view of;
    double at_most;
};

constexpr Limit BYTES_PER_KEY[] = {
    {"vardek b60", 100.4}, {"vardek mixed", 78.6}, {"solmir mixed", 64.6}, {"tigrun mixed", 48.9}};
constexpr Limit BYTES_PER_KEY_256[] = {
    {"vardek b60", 112.1}, {"vardek mixed", 89.1}, {"solmir mixed", 72.8}, {"tigrun mixed", 60.6}};
constexpr int WRITES_PER_KEY = 1;
constexpr Limit FIRST_FRAME_BYTES[] = {{"vardek", 1217}, {"solmir", 1392}, {"tigrun", 1337}};
constexpr double FIRST_FRAME_OVER_TRUE_MS = 1.0;
constexpr Limit ESC_TO_END_OVER_FLOOR[] = {{"vardek", 1.1}, {"solmir", 1.1}, {"tigrun", 1.1}};
constexpr Limit PEAK_RSS_OVER_FLOOR[] = {{"vardek", 1.85}, {"solmir", 1.85}, {"tigrun", 1.85}};
constexpr Limit EXECUTABLE_BYTES[] = {{"vardek", 157582}, {"solmir", 157582}, {"tigrun", 157582}};
constexpr Limit INSTRUCTIONS_PER_KEY[] = {{"vardek b60", 103716},
                                          {"vardek mixed", 93694},
                                          {"solmir mixed", 72800},
                                          {"tigrun mixed", 45324}};

}  // namespace bench::limits
