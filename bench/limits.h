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

// Bytes per key of each script at 16 colours, the mean. 2 % is one or two
// bytes a key: one more colour change in every key's frame fails. Margin
// 2%; measured in the run of 2026-12-26, x86_64.
constexpr Limit BYTES_PER_KEY[] = {
    {"vardek b60", 100.4},   // measured 98.43
    {"vardek mixed", 78.6},  // measured 77.05
    {"solmir mixed", 64.6},  // measured 63.28
    {"tigrun mixed", 48.9},  // measured 47.88
};

// The same at 256 colours, where each colour change is a longer sequence.
// Margin 2%; measured in the run of 2026-12-26, x86_64.
constexpr Limit BYTES_PER_KEY_256[] = {
    {"vardek b60", 112.1},   // measured 109.9
    {"vardek mixed", 89.1},  // measured 87.29
    {"solmir mixed", 72.8},  // measured 71.3
    {"tigrun mixed", 60.7},  // measured 59.45
};

// One write a frame, by design: the terminal never shows half of one, and a
// key costs a single write.
constexpr int WRITES_PER_KEY = 1;

// The intro screen, drawn whole. 2 % is 25 bytes or so: one field drawn
// twice fails. Margin 2%; measured in the run of 2026-12-26, x86_64.
constexpr Limit FIRST_FRAME_BYTES[] = {
    {"vardek", 1217},  // measured 1193
    {"solmir", 1392},  // measured 1364
    {"tigrun", 1337},  // measured 1310
};

// Not from the figure: the start, against /bin/true started in the same
// pairs, scatters around 0 ms; a millisecond more would still feel instant,
// and the limit is met only where the median's whole 95 % interval lies
// below it.
constexpr double FIRST_FRAME_OVER_TRUE_MS = 1.0;

// ESC to the end against the floor timed beside it on the same CPU
// (bench_floor waits the same 20 ms for a lone ESC and saves a file as
// large, on disk, renamed): the machine and its disk fall on both. Medians
// move by about 2 % from run to run; 10 % catches a second fsync or a
// longer wait. Margin 10%; measured in the run of 2026-12-26, x86_64.
constexpr Limit ESC_TO_END_OVER_FLOOR[] = {
    {"vardek", 1.11},  // measured 1.007
    {"solmir", 1.11},  // measured 1.008
    {"tigrun", 1.11},  // measured 1.005
};

// Not from the figure: where nothing is asked, ESC gives the shell back
// within 60 ms, the save included, on every terminal however it would answer.
constexpr double ESC_TO_END_MS = 60.0;

constexpr Limit ESC_TO_END_WHERE_ASKED_MS[] = {
    {"vardek at once", 60}, {"vardek 100 ms after ESC", 160}, {"vardek never", 400},
    {"solmir at once", 60}, {"solmir 100 ms after ESC", 160}, {"solmir never", 400},
    {"tigrun at once", 60}, {"tigrun 100 ms after ESC", 160}, {"tigrun never", 400},
};

// Peak memory against the floor started in turns with it. The median of 11
// starts moves with where the C library lands against the kernel's 64 KiB
// read-around, by up to 10 % between two runs of one commit; 15 % catches a
// few such blocks more. Margin 15%; measured in the run of 2026-12-26,
// x86_64.
constexpr Limit PEAK_RSS_OVER_FLOOR[] = {
    {"vardek", 2.17},  // measured 1.882
    {"solmir", 2.12},  // measured 1.835
    {"tigrun", 2.15},  // measured 1.868
};

// The executable. 3 % is about 4 KB: a part of the C++ runtime pulled in by
// mistake fails, a feature's own code fits. Margin 3%; measured in the run
// of 2026-12-26, x86_64.
constexpr Limit EXECUTABLE_BYTES[] = {
    {"vardek", 197002},  // measured 191264
    {"solmir", 192133},  // measured 186536
    {"tigrun", 177226},  // measured 172064
};

// Instructions per key of each script (callgrind). Two runs differ by a few
// instructions; 10 % lets the compiler's choices move and catches a second
// results pass per key. Margin 10%; measured in the run of 2026-12-26,
// x86_64.
constexpr Limit INSTRUCTIONS_PER_KEY[] = {
    {"vardek b60", 103872},   // measured 94429
    {"vardek mixed", 93857},  // measured 85324
    {"solmir mixed", 72877},  // measured 66251
    {"tigrun mixed", 45422},  // measured 41292
};

}  // namespace bench::limits
