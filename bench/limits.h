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
// 2%; measured in the run of 2027-01-03, x86_64.
constexpr Limit BYTES_PER_KEY[] = {
    {"vardek b60", 84.1},    // measured 82.43
    {"vardek mixed", 62.3},  // measured 61.05
    {"solmir mixed", 48.3},  // measured 47.28
    {"tigrun mixed", 32.6},  // measured 31.88
};

// The same at 256 colours, where each colour change is a longer sequence.
// Margin 2%; measured in the run of 2027-01-03, x86_64.
constexpr Limit BYTES_PER_KEY_256[] = {
    {"vardek b60", 95.8},    // measured 93.9
    {"vardek mixed", 72.8},  // measured 71.29
    {"solmir mixed", 56.5},  // measured 55.3
    {"tigrun mixed", 44.4},  // measured 43.45
};

// One write a frame, by design: the terminal never shows half of one, and a
// key costs a single write.
constexpr int WRITES_PER_KEY = 1;

// The intro screen, drawn whole. 2 % is 25 bytes or so: one field drawn
// twice fails. Margin 2%; measured in the run of 2027-01-03, x86_64.
constexpr Limit FIRST_FRAME_BYTES[] = {
    {"vardek", 1189},  // measured 1165
    {"solmir", 1363},  // measured 1336
    {"tigrun", 1308},  // measured 1282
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
// longer wait. Margin 10%; measured in the run of 2027-01-03, x86_64.
constexpr Limit ESC_TO_END_OVER_FLOOR[] = {
    {"vardek", 1.11},  // measured 1.003
    {"solmir", 1.11},  // measured 1.002
    {"tigrun", 1.11},  // measured 1.004
};

// Not from the figure: where nothing is asked, ESC gives the shell back
// within 60 ms, the save included, on every terminal however it would
// answer.
constexpr double ESC_TO_END_MS = 60.0;

// ESC to the end in the C locale, where the one question is asked, ESC
// typed at once: answered at once, it is the end where nothing is asked;
// answered 100 ms after ESC, those 100 ms more; never answered, the wait
// twice the first byte's delay and 250 ms allow. 25 % is some 60 ms on the
// last: a wait that does not end with the answer, or a longer one, fails.
// Margin 25%; measured in the run of 2027-01-03, x86_64.
constexpr Limit ESC_TO_END_WHERE_ASKED_MS[] = {
    {"vardek at once", 27},            // measured 21.1
    {"vardek 100 ms after ESC", 127},  // measured 101.2
    {"vardek never", 340},             // measured 271.7
    {"solmir at once", 27},            // measured 21.2
    {"solmir 100 ms after ESC", 127},  // measured 101.5
    {"solmir never", 340},             // measured 271.9
    {"tigrun at once", 27},            // measured 21
    {"tigrun 100 ms after ESC", 127},  // measured 101.4
    {"tigrun never", 340},             // measured 271.7
};

// Peak memory against the floor started in turns with it. The median of 11
// starts moves with where the C library lands against the kernel's 64 KiB
// read-around, by up to 10 % between two runs of one commit; 15 % catches a
// few such blocks more. Margin 15%; measured in the run of 2027-01-03,
// x86_64.
constexpr Limit PEAK_RSS_OVER_FLOOR[] = {
    {"vardek", 1.90},  // measured 1.645
    {"solmir", 1.90},  // measured 1.649
    {"tigrun", 1.91},  // measured 1.653
};

// The executable. 3 % is about 4 KB: a part of the C++ runtime pulled in by
// mistake fails, a feature's own code fits. Margin 3%; measured in the run
// of 2027-01-03, x86_64.
constexpr Limit EXECUTABLE_BYTES[] = {
    {"vardek", 231841},  // measured 225088
    {"solmir", 231058},  // measured 224328
    {"tigrun", 211142},  // measured 204992
};

// The executable stripped, as a package ships it. 3 % is about 5 KB: a
// library pulled in whole (the maths library's shared stubs, a part of the
// C++ runtime) fails, a feature's own code fits. Margin 3%; measured in the
// run of 2027-01-03, x86_64.
constexpr Limit STRIPPED_BYTES[] = {
    {"vardek", 196862},  // measured 191128
    {"solmir", 196862},  // measured 191128
    {"tigrun", 179987},  // measured 174744
};

// Instructions per key of each script (callgrind). Two runs differ by a few
// instructions; 10 % lets the compiler's choices move and catches a second
// results pass per key. Margin 10%; measured in the run of 2027-01-03,
// x86_64.
constexpr Limit INSTRUCTIONS_PER_KEY[] = {
    {"vardek b60", 103642},   // measured 94220
    {"vardek mixed", 93628},  // measured 85116
    {"solmir mixed", 72648},  // measured 66043
    {"tigrun mixed", 45195},  // measured 41086
};

}  // namespace bench::limits
