// What the benchmark holds every program to; the figures are printed as
// met or MISSED against these. Written by bench/results from the figures of
// its run, each limit the largest figure of the three programs and a
// margin; edit the margins and their reasons there, not here.
#pragma once
#include <cstddef>

namespace bench::limits {

// Holding b is the longest burst a user makes (vardek's b60 script). 2 % is
// two bytes a key: one more colour change in every key's frame fails.
// Measured 98.4333 in the run of 2026-12-25, x86_64; margin 2 %.
constexpr double B60_BYTES_PER_KEY = 100.5;

// Every script of every program at 16 colours, the largest mean. 2 %: one
// more sequence per key fails. Measured 98.4333 in the run of 2026-12-25,
// x86_64; margin 2 %.
constexpr double BYTES_PER_KEY = 100.5;

// The same at 256 colours, where each colour change is a longer sequence.
// Measured 109.9000 in the run of 2026-12-25, x86_64; margin 2 %.
constexpr double BYTES_PER_KEY_256 = 112.1;

// One write a frame, by design: the terminal never shows half of one, and a
// key costs a single write.
constexpr int WRITES_PER_KEY = 1;

// The intro screen, drawn whole, the largest of the three. 2 % is about 25
// bytes: one field drawn twice fails. Measured 1364.0000 in the run of
// 2026-12-25, x86_64; margin 2 %.
constexpr std::size_t FIRST_FRAME_BYTES = 1392;

// Not from the figure: the start, against /bin/true started in the same
// pairs, scatters around 0 ms; a millisecond more would still feel instant,
// and the limit is met only where the median's whole 95 % interval lies
// below it.
constexpr double FIRST_FRAME_OVER_TRUE_MS = 1.0;

// ESC to the end against the floor timed beside it on the same CPU
// (bench_floor waits the same 20 ms for a lone ESC and saves a file as
// large, on disk, renamed): the machine and its disk fall on both. Medians
// move by about 2 % from run to run; 10 % catches a second fsync or a
// longer wait. Measured 1.0005 in the run of 2026-12-25, x86_64; margin 10
// %.
constexpr double ESC_TO_END_OVER_FLOOR = 1.11;

// Peak memory against the floor started in turns with it. The median of 11
// starts moves by up to 6 % with where the C library lands against the
// kernel's 64 KiB read-around; 10 % catches a buffer or a library part of
// 64 KiB more. Measured 1.9074 in the run of 2026-12-25, x86_64; margin 10
// %.
constexpr double PEAK_RSS_OVER_FLOOR = 2.10;

// The largest executable. 3 % is about 4.5 KB: a part of the C++ runtime
// pulled in by mistake fails, a feature's own code fits. Measured
// 171760.0000 in the run of 2026-12-25, x86_64; margin 3 %.
constexpr long EXECUTABLE_BYTES = 176913;

// The largest count of any script (callgrind). Two runs differ by a few
// instructions; 10 % lets the compiler's choices move and catches a second
// results pass per key. Measured 94422.1333 in the run of 2026-12-25,
// x86_64; margin 10 %.
constexpr double INSTRUCTIONS_PER_KEY = 103865;

}  // namespace bench::limits
