// The measurements of one program: its scripts played on a terminal and
// held against the cheapest encoding, its start and end, and the
// instructions it spends per key.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "bench/cheapest.h"
#include "bench/pty.h"
#include "bench/script.h"
#include "tests/support/emulator.h"
#include "tests/support/scratch_dir.h"

namespace bench {

using testing_support::Spent;

// A directory of the run's own with a copy of the program in it, so that
// the settings file lands there and starts out missing.
struct Sandbox : testing_support::ScratchDir {
    explicit Sandbox(const std::string& program);
    std::string rem() const { return rem_file().string(); }
    std::string dir() const { return path().string(); }
    std::string program() const { return ScratchDir::program().string(); }
};

struct Frame {
    std::size_t bytes = 0;
    int writes = 0;
    std::size_t bound = 0;
    Spent spent;
    Cost cheapest;
};

struct ScriptRun {
    std::string name;
    std::vector<std::string> bursts;  // everything sent: first, Space, each key, ESC
    Frame first, space, exit;
    std::vector<Frame> keys;
    std::vector<std::string> problems;          // screens the bytes did not produce, lost writes
    std::string unknown;                        // sequences the terminal model does not know
    std::map<std::string, std::size_t> others;  // the sequences counted as other
};

// Paired starts: first_frame_ms[k] and true_ms[k] were measured one
// right after the other, in alternating order.
struct Timing {
    std::vector<double> first_frame_ms, true_ms, esc_ms;
    std::vector<double> floor_esc_ms;  // the floor's ESC to end, beside each pair
};

// A median and how sure it is: the order statistics around it that hold
// the true median with 95 % confidence (the sign test's interval, which
// assumes nothing of the distribution), and the extremes.
struct Spread {
    std::size_t n = 0;
    double median = 0, lo = 0, hi = 0, least = 0, most = 0;
};
Spread spread(std::vector<double> v);

// Peak memory, in KiB, over several starts.
struct Peak {
    std::size_t starts = 0;
    long median = 0, least = 0, most = 0;
};

struct Instructions {
    std::string script;
    std::size_t keys = 0;
    double per_key = 0;
    unsigned long long with_keys = 0, without = 0;
};

ScriptRun play(const Script& script, const std::string& program, const std::string& counter);
// ESC to the end in the C locale, ESC typed as soon as the first frame is
// in, the terminal answering as told; runs starts, the medians' spread.
Spread esc_where_asked(const std::string& program, Answer answer, int runs);
// runs pairs of timed starts after a few discarded ones, each pair on
// the next CPU in turn.
// floor: the floor's command for the same screens (first, Space, exit), to
// which the size of the settings file is added; empty: no floor timed.
Timing time_program(const std::string& program, int runs,
                    const std::vector<std::string>& floor = {});
// The peak memory of each command run starts times through the launcher
// (bench_launch), the commands taking turns; the Space and steps are typed
// to every one but /bin/true. fresh: a file removed before each start.
std::vector<Peak> peaks(const std::string& launcher,
                        const std::vector<std::vector<std::string>>& commands,
                        const std::string& dir, const std::vector<Step>& steps, int starts,
                        const std::string& fresh);
// Empty when valgrind cannot be run.
std::vector<Instructions> count_instructions(const std::vector<Script>& scripts,
                                             const std::string& program,
                                             const std::string& valgrind);
// The guest instructions of a program of another architecture under
// qemu-user (qemu: its path, sysroot: its -L); empty when qemu cannot be run.
std::vector<Instructions> count_emulated(const std::vector<Script>& scripts,
                                         const std::string& program, const std::string& qemu,
                                         const std::string& sysroot);

}  // namespace bench
