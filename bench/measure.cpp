#include "bench/measure.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <unordered_map>

#include "bench/pty.h"
#include "bench/snapshots.h"
#include "shell/program.h"
#include "tests/support/scratch_dir.h"

namespace bench {
namespace {

using testing_support::Emulator;

// The programs flush in well under a millisecond; a terminal that stays
// silent this long after a key has all of that key's output.
constexpr int QUIET_MS = 20;
constexpr int FIRST_MS = 300;

class Player {
public:
    Player(ScriptRun& run, bool counted) : run_(run), counted_(counted) {}

    void take(Frame& f, const Burst& b, const shell::Screen& want, const std::string& what) {
        f.bytes = b.bytes.size();
        f.writes = b.writes;
        vt_.feed(b.bytes);
        f.spent = vt_.take();
        const std::string diff = vt_.differences(want);
        if (!diff.empty()) run_.problems.push_back(what + ": " + diff);
        if (counted_ && b.written != b.bytes.size())
            run_.problems.push_back(what + ": the counted writes carried " +
                                    std::to_string(b.written) + " bytes, the terminal got " +
                                    std::to_string(b.bytes.size()));
    }
    const Emulator& vt() const { return vt_; }

private:
    ScriptRun& run_;
    bool counted_;
    Emulator vt_;
};

// The cheapest stream is replayed too: its bytes must be as many as its
// cost says and must give the screen, or the yardstick itself is wrong.
class Yardstick {
public:
    explicit Yardstick(ScriptRun& run) : run_(run) {}

    void bound(Frame& f, const shell::Screen* front, const shell::Screen& back,
               const std::string& what) {
        std::string stream;
        f.cheapest = cheapest(front, back, pen_, &stream);
        f.bound = f.cheapest.total();
        vt_.feed(stream);
        vt_.take();
        if (stream.size() != f.bound)
            run_.problems.push_back(what + ": the cheapest stream has " +
                                    std::to_string(stream.size()) + " bytes, its cost says " +
                                    std::to_string(f.bound));
        const std::string diff = vt_.differences(back);
        if (!diff.empty()) run_.problems.push_back(what + ": the cheapest stream gives " + diff);
    }

private:
    ScriptRun& run_;
    Pen pen_;
    Emulator vt_;
};

}  // namespace

Sandbox::Sandbox(const std::string& program)
    : ScratchDir(shell::the_program().settings.name, ASIDE, program) {}

ScriptRun play(const Script& script, const std::string& program, const std::string& counter) {
    ScriptRun run;
    run.name = script.name;
    const std::vector<shell::Screen> shots = snapshots(script.steps);
    const std::size_t n = script.steps.size();
    run.keys.resize(n);

    Yardstick y(run);
    y.bound(run.first, nullptr, shots[0], "intro screen");
    y.bound(run.space, &shots[0], shots[1], "schematic screen");
    for (std::size_t k = 0; k < n; ++k)
        y.bound(run.keys[k], &shots[k + 1], shots[k + 2], "key " + std::to_string(k + 1));
    y.bound(run.exit, &shots[n + 1], shots[n + 2], "exit screen");

    Sandbox box(program);
    Session s({box.program()}, box.dir(), counter);
    Player p(run, !counter.empty());
    const auto kept = [&run](Burst b) {
        run.bursts.push_back(b.bytes);
        return b;
    };
    p.take(run.first, kept(s.burst(5000, QUIET_MS)), shots[0], "intro screen");
    s.send(" ");
    p.take(run.space, kept(s.burst(FIRST_MS, QUIET_MS)), shots[1], "schematic screen");
    for (std::size_t k = 0; k < n; ++k) {
        s.send(script.steps[k].bytes);
        p.take(run.keys[k], kept(s.burst(FIRST_MS, QUIET_MS)), shots[k + 2],
               "key " + std::to_string(k + 1) + " (" + script.steps[k].name + ")");
    }
    s.send("\x1b");
    Burst rest;
    if (!s.finish(5000, rest)) run.problems.push_back("the program did not end on ESC");
    p.take(run.exit, kept(rest), shots[n + 2], "exit screen");
    run.unknown = p.vt().unknown();
    run.others = p.vt().others();
    return run;
}

namespace {

long read_kib(const std::string& file) {
    std::ifstream in(file);
    long kib = 0;
    in >> kib;
    return kib;
}

long peak_kib(const std::string& launcher, const std::vector<std::string>& argv,
              const std::string& dir, const std::vector<Step>& steps) {
    const std::string report = dir + "/peak";
    unlink(report.c_str());
    std::vector<std::string> command = {launcher, report};
    command.insert(command.end(), argv.begin(), argv.end());
    Session s(command, dir, "");
    if (argv.front() != "/bin/true") {
        s.burst(5000, QUIET_MS);
        s.send(" ");
        s.burst(FIRST_MS, QUIET_MS);
        for (const Step& step : steps) {
            s.send(step.bytes);
            s.burst(FIRST_MS, QUIET_MS);
        }
        s.send("\x1b");
    }
    if (!s.finish(5000)) return 0;
    return read_kib(report);
}

// The first frame of one start, and the time from ESC to its end; false
// when it did not end.
bool start_program(const Sandbox& box, Timing& t) {
    unlink(box.rem().c_str());
    Session s({box.program()}, box.dir(), "");
    const Burst first = s.burst(5000, QUIET_MS);
    s.send(" ");
    s.burst(FIRST_MS, QUIET_MS);
    s.send("\x1b");
    if (first.first_ms < 0 || !s.finish(5000)) return false;
    t.first_frame_ms.push_back(first.first_ms);
    t.esc_ms.push_back(s.exited_ms() - s.sent_ms());
    return true;
}

}  // namespace

// The answer before ESC, after it or never; the start and ESC as in the
// timed starts, one after the other on one CPU.
Spread esc_where_asked(const std::string& program, Answer answer, int runs) {
    Sandbox box(program);
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        unlink(box.rem().c_str());
        Session s({box.program()}, box.dir(), "", Session::C_LOCALE);
        s.burst(5000, QUIET_MS);
        if (answer == Answer::AT_ONCE) s.send(CURSOR_ANSWER);
        s.send("\x1b");
        const double esc = s.sent_ms();
        if (answer == Answer::LATE) {
            usleep(ANSWER_LATE_MS * 1000);
            s.send(CURSOR_ANSWER);
        }
        if (s.finish(5000)) ms.push_back(s.exited_ms() - esc);
    }
    return spread(ms);
}

namespace {

// The floor the same way: the time from ESC to its end, its save included.
bool start_floor(const Sandbox& box, std::vector<std::string> floor, Timing& t) {
    struct stat st;
    if (stat(box.rem().c_str(), &st) != 0) return false;  // the program's file, to match in size
    floor.push_back(std::to_string(st.st_size));
    Session s(floor, box.dir(), "");
    s.burst(5000, QUIET_MS);
    s.send(" ");
    s.burst(FIRST_MS, QUIET_MS);
    s.send("\x1b");
    if (!s.finish(5000)) return false;
    t.floor_esc_ms.push_back(s.exited_ms() - s.sent_ms());
    return true;
}

bool start_true(const Sandbox& box, Timing& t) {
    Session s({"/bin/true"}, box.dir(), "");
    if (!s.finish(5000)) return false;
    t.true_ms.push_back(s.exited_ms() - s.started_ms());
    return true;
}

// The CPUs the benchmark may run on.
std::vector<int> allowed_cpus() {
    std::vector<int> cpus;
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) cpus.push_back(c);
    return cpus;
}

// Keeps the benchmark and what it starts on one CPU, so that a start is
// not moved between CPUs halfway; the old mask comes back at the end.
class OneCpu {
public:
    explicit OneCpu(int cpu) {
        if (cpu < 0 || sched_getaffinity(0, sizeof old_, &old_) != 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OneCpu() {
        if (pinned_) sched_setaffinity(0, sizeof old_, &old_);
    }
    OneCpu(const OneCpu&) = delete;
    OneCpu& operator=(const OneCpu&) = delete;

private:
    cpu_set_t old_;
    bool pinned_ = false;
};

// The copy of the program on disk before the first start: its write-back
// would otherwise fall among the timed ones.
void settle(const std::string& file) {
    const int fd = open(file.c_str(), O_RDONLY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The binomial probability of at most k of n heads.
double at_most(std::size_t k, std::size_t n) {
    double sum = 0;
    for (std::size_t i = 0; i <= k; ++i)
        sum += std::exp(std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) -
                        n * std::log(2.0));
    return sum;
}

}  // namespace

Spread spread(std::vector<double> v) {
    Spread s;
    s.n = v.size();
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    s.least = v.front();
    s.most = v.back();
    // The widest k with P(B <= k) <= 2.5 %, B ~ Bin(n, 1/2): [v[k], v[n-1-k]]
    // holds the median with at least 95 %. Too few values: all of them.
    std::size_t k = 0;
    while (2 * (k + 1) < n && at_most(k + 1, n) <= 0.025) ++k;
    const bool any = at_most(0, n) <= 0.025;
    s.lo = any ? v[k] : v.front();
    s.hi = any ? v[n - 1 - k] : v.back();
    return s;
}

std::vector<Peak> peaks(const std::string& launcher,
                        const std::vector<std::vector<std::string>>& commands,
                        const std::string& dir, const std::vector<Step>& steps, int starts,
                        const std::string& fresh) {
    std::vector<std::vector<double>> kib(commands.size());
    for (int r = 0; r < starts && !launcher.empty(); ++r)
        for (std::size_t c = 0; c < commands.size(); ++c) {
            if (!fresh.empty()) unlink(fresh.c_str());
            const long k = peak_kib(launcher, commands[c], dir, steps);
            if (k > 0) kib[c].push_back(static_cast<double>(k));
        }
    std::vector<Peak> out;
    for (const std::vector<double>& v : kib) {
        const Spread s = spread(v);
        out.push_back({s.n, static_cast<long>(s.median), static_cast<long>(s.least),
                       static_cast<long>(s.most)});
    }
    return out;
}

// What differs from one run of the benchmark to the next, the CPU and
// how busy it is, differs here from pair to pair: each pair runs on the
// next CPU in turn, so every run meets all of them alike and the scatter
// of the pairs, and so the interval of their median, holds it. Within a
// pair the program and /bin/true take turns in which starts first, so
// neither always finds the caches warm; the first pairs only warm them.
Timing time_program(const std::string& program, int runs, const std::vector<std::string>& floor) {
    constexpr int WARM_UP = 5;
    const std::vector<int> cpus = allowed_cpus();
    Sandbox box(program);
    settle(box.program());
    Timing t, warm;
    for (int r = -WARM_UP; r < runs; ++r) {
        const std::size_t k = static_cast<std::size_t>(r + WARM_UP);
        OneCpu pin(cpus.empty() ? -1 : cpus[k % cpus.size()]);
        Timing pair;
        const bool ok = r % 2 ? start_true(box, pair) && start_program(box, pair)
                              : start_program(box, pair) && start_true(box, pair);
        // The floor right after the program, on the same CPU, its file beside.
        const bool floored = ok && !floor.empty() && start_floor(box, floor, pair);
        if (!ok || r < 0) continue;
        t.first_frame_ms.push_back(pair.first_frame_ms.front());
        t.true_ms.push_back(pair.true_ms.front());
        t.esc_ms.push_back(pair.esc_ms.front());
        if (floored) t.floor_esc_ms.push_back(pair.floor_esc_ms.front());
    }
    return t;
}

namespace {

// A tool that runs the program and counts its instructions: its command
// line before the program ("@" standing for the run's directory) and how it
// reads the count the run left there.
struct Counting {
    std::vector<std::string> command;
    unsigned long long (*total)(const std::string& dir);
};

unsigned long long callgrind_total(const std::string& dir) {
    std::ifstream in(dir + "/callgrind.out");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            return std::stoull(line.substr(line.find(':') + 1));
    return 0;
}

// qemu's log of the blocks it translated ("IN:", one line per guest
// instruction) and of each block it ran ("Trace ...[.../pc/...]"): every run
// block counts the instructions of its last translation.
unsigned long long qemu_total(const std::string& dir) {
    std::ifstream in(dir + "/qemu.log");
    std::unordered_map<unsigned long long, unsigned long long> size;
    unsigned long long block = 0, total = 0;
    bool in_block = false, first = false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("IN:", 0) == 0) {
            in_block = first = true;
        } else if (in_block && line.rfind("0x", 0) == 0) {
            const unsigned long long pc = std::stoull(line.substr(2), nullptr, 16);
            if (first) size[block = pc] = 0;
            first = false;
            ++size[block];
        } else if (line.rfind("Trace ", 0) == 0) {
            in_block = false;
            const std::size_t at = line.find('/');
            if (at == std::string::npos) continue;
            const auto it = size.find(std::stoull(line.substr(at + 1), nullptr, 16));
            if (it != size.end()) total += it->second;
        } else {
            in_block = false;
        }
    }
    return total;
}

unsigned long long counted_run(const std::vector<Step>& steps, const std::string& program,
                               const Counting& tool) {
    Sandbox box(program);
    std::vector<std::string> argv;
    for (std::string a : tool.command) {
        if (const std::size_t at = a.find('@'); at != std::string::npos)
            a.replace(at, 1, box.dir());
        argv.push_back(a);
    }
    argv.push_back(box.program());
    Session s(argv, box.dir(), "");
    s.burst(60000, 500);
    s.send(" ");
    s.burst(20000, 300);
    for (const Step& step : steps) {
        s.send(step.bytes);
        s.burst(1500, 150);
    }
    s.send("\x1b");
    if (!s.finish(60000)) return 0;
    return tool.total(box.dir());
}

// Each script's count less that of a run without keys, over its keys.
std::vector<Instructions> count(const std::vector<Script>& scripts, const std::string& program,
                                const Counting& tool) {
    std::vector<Instructions> out;
    const unsigned long long without = counted_run({}, program, tool);
    if (without == 0) return out;
    for (const Script& script : scripts) {
        Instructions i;
        i.script = script.name;
        i.keys = script.steps.size();
        i.without = without;
        i.with_keys = counted_run(script.steps, program, tool);
        if (i.with_keys == 0 || i.keys == 0) continue;
        i.per_key = (static_cast<double>(i.with_keys) - static_cast<double>(without)) / i.keys;
        out.push_back(i);
    }
    return out;
}

}  // namespace

std::vector<Instructions> count_instructions(const std::vector<Script>& scripts,
                                             const std::string& program,
                                             const std::string& valgrind) {
    if (access(valgrind.c_str(), X_OK) != 0) return {};
    return count(scripts, program,
                 {{valgrind, "--tool=callgrind", "--callgrind-out-file=@/callgrind.out",
                   "--log-file=@/valgrind.log"},
                  callgrind_total});
}

std::vector<Instructions> count_emulated(const std::vector<Script>& scripts,
                                         const std::string& program, const std::string& qemu,
                                         const std::string& sysroot) {
    if (access(qemu.c_str(), X_OK) != 0) return {};
    // The guest's start depends on its environment: the same one on every run.
    return count(scripts, program,
                 {{"/usr/bin/env", "-i", "TERM=xterm", "LANG=C.UTF-8", "LC_ALL=C.UTF-8", qemu, "-L",
                   sysroot, "-d", "in_asm,exec,nochain", "-D", "@/qemu.log"},
                  qemu_total});
}

}  // namespace bench
