// What the benchmark holds every program to, each with the reason; the
// figures are printed as met or MISSED against these.
#pragma once
#include <cstddef>

namespace bench::limits {

// Holding b is the longest burst a user makes: at a 30/s key repeat this is
// under 3.5 KB/s, light even on a slow remote line.
constexpr double B60_BYTES_PER_KEY = 114;
// Any key changes a few fields: its frame is a few fields' worth of bytes.
constexpr double BYTES_PER_KEY = 117.6;
// At 256 colours each colour change is a longer sequence: a little more.
constexpr double BYTES_PER_KEY_256 = 142.8;
// One write a frame: the terminal never shows half of one, and a key costs
// a single system call.
constexpr int WRITES_PER_KEY = 1;
// The intro screen, drawn whole: fewer bytes than its 2,000 cells.
constexpr std::size_t FIRST_FRAME_BYTES = 1900;
// The start feels instant: no more than this over a process that does
// nothing (met where the median's whole 95 % interval lies below it).
constexpr double FIRST_FRAME_OVER_TRUE_MS = 1.0;
// The end, settings saved, comes well before a pause the user would notice
// (met where the slowest of the timed ends does).
constexpr double ESC_TO_END_MS = 30;
// A small tool stays small: little above the megabyte any process takes.
constexpr double PEAK_RSS_MIB = 2.4;
// Measured beside a C program sending the same bytes: what the C++ side
// adds over that floor stays about half a megabyte (the median of starts).
constexpr double PEAK_RSS_NEAR_FLOOR_MIB = 1.6;
// The runtime linked in earns its place: the programs stay a small download.
constexpr long EXECUTABLE_BYTES = 150000;
// A key's work, results and frame, stays far below the millisecond it may
// take, on a slow machine too.
constexpr double INSTRUCTIONS_PER_KEY = 120000;

}  // namespace bench::limits
