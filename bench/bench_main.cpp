// The benchmark of one program: bytes, writes and the cheapest encoding per
// key on a real pseudo-terminal, the first frame, memory, start and end
// times; with --callgrind the instructions per key instead.
//
//   bench_NAME --program PATH [--counter LIB] [--launcher PATH] [--runs N] [--keys] [--depth D]
//     D: the colour depth the program is started for, 16 (default), 256 or 24
//   bench_NAME --program PATH --callgrind [--valgrind PATH]
//   bench_NAME --program PATH-OF-AN-ARM64-BUILD --qemu PATH [--sysroot DIR]
//     the instructions per key under qemu-user instead
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/limits.h"
#include "bench/measure.h"
#include "bench/pty.h"
#include "bench/snapshots.h"
#include "bench/syscalls.h"
#include "shell/program.h"

namespace {

using bench::Frame;
namespace limits = bench::limits;

// The figures of one script's keys. mean, median, bound and max are taken over the keys of the
// script, silent ones included; mean_written leaves the silent ones out. spent and cheapest are
// sums, not means, so whoever prints them per key divides by the number of keys first.
struct KeyStats {
    double mean = 0, median = 0, bound = 0, mean_written = 0;
    std::size_t max = 0;
    int writes_max = 0, silent = 0;
    bench::Spent spent;
    bench::Cost cheapest;
};

// Folds the frames of one script into KeyStats in a single pass, keeping the byte counts aside
// because the median needs them all at once. print_scripts calls it anew for each of its tables,
// so it must stay free of side effects.
KeyStats stats(const std::vector<Frame>& keys) {
    KeyStats s;
    std::vector<double> bytes;
    std::size_t total = 0, bound = 0;
    for (const Frame& f : keys) {
        bytes.push_back(static_cast<double>(f.bytes));
        total += f.bytes;
        bound += f.bound;
        s.max = std::max(s.max, f.bytes);
        s.writes_max = std::max(s.writes_max, f.writes);
        if (f.writes == 0) ++s.silent;
        s.spent += f.spent;
        s.cheapest += f.cheapest;
    }
    // With no keys the divisor is 1, so the means come out as 0 instead of the NaN that 0 / 0
    // would give.
    const double n = keys.empty() ? 1 : static_cast<double>(keys.size());
    s.mean = total / n;
    // A key that wrote nothing pulls the mean down without saying anything about the size of a
    // frame. With 10 keys, 2 of them silent, and 400 bytes in all, mean is 40 and mean_written is
    // 400 / 8 = 50. If no key wrote, the result is 0.
    const std::size_t written = keys.size() - static_cast<std::size_t>(s.silent);
    s.mean_written = written ? static_cast<double>(total) / static_cast<double>(written) : 0;
    s.median = bench::spread(bytes).median;
    s.bound = bound / n;
    return s;
}

const char* mark(bool ok) { return ok ? "met" : "MISSED"; }

// Holds one figure of one program (and script) to its limit and prints it
// as met or MISSED, then as the figure bench/results sets the limit from
// (invisible in the Markdown). A figure without a limit is MISSED.
template <std::size_t N>
void hold(const char* what, const limits::Limit (&table)[N], const char* name,
          const std::string& of, double value, const std::string& detail = "") {
    // A negative value stands for "no row found". The limits in the tables are all positive, so it
    // cannot be mistaken for a real one. The name must match a row exactly, as "vardek b60" does
    // to get 84.1.
    double limit = -1;
    for (const limits::Limit& l : table)
        if (l.of == of) limit = l.at_most;
    if (limit < 0)
        std::printf("- limit %s on %s: none set, %g%s, MISSED\n", what, of.c_str(), value,
                    detail.c_str());
    else
        std::printf("- limit %s on %s <= %g: %g%s, %s\n", what, of.c_str(), limit, value,
                    detail.c_str(), mark(value <= limit));
    // Printed whether or not a limit was found, so a program or script that is new to the table
    // still yields the figure a limit can be set from. The fields are the table's name, the row's
    // name and the value, parted by bars.
    std::printf("<!-- figure %s|%s|%.4f -->\n", name, of.c_str(), value);
}
// A macro, because a function cannot see the name of the table it is given: #NAME prints the same
// identifier that picks the table, so the two cannot drift apart. The ## before __VA_ARGS__ drops
// the comma when no detail is passed, which leaves hold its default.
#define HOLD(NAME, what, of, value, ...) hold(what, limits::NAME, #NAME, of, value, ##__VA_ARGS__)

// Scales, rounds to the nearest whole number (halves away from zero) and scales back: 82.4267 to 2
// decimals goes through 8242.67 and 8243 to 82.43. Callers round before hold compares, so a mean
// of 84.104 becomes 84.1 and still meets a limit of 84.1.
double round_to(double v, int decimals) {
    const double s = std::pow(10.0, decimals);
    return std::round(v * s) / s;
}

// Prints the tables of all scripts, then the whole screens, then what the replay found, and the
// limits last. runs must hold at least one script, because the whole screens and the first-frame
// limit are read from its front.
void print_scripts(const std::vector<bench::ScriptRun>& runs, const std::string& name, int depth) {
    std::printf(
        "| script | keys | bytes/key mean | median | max | writes/key max | keys without a write | "
        "mean of keys with a write | yardstick/key | bytes / yardstick |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const bench::ScriptRun& r : runs) {
        const KeyStats s = stats(r.keys);
        // The last column is how many times the yardstick the program spent: 60 bytes against 50
        // gives 1.20. A yardstick of 0 prints 0.00 rather than dividing by it.
        std::printf("| %s | %zu | %.1f | %.0f | %zu | %d | %d | %.1f | %.1f | %.2f |\n",
                    r.name.c_str(), r.keys.size(), s.mean, s.median, s.max, s.writes_max, s.silent,
                    s.mean_written, s.bound, s.bound > 0 ? s.mean / s.bound : 0.0);
    }
    std::printf(
        "\nWhere the bytes of a key go (mean per key; the 16-colour yardstick in brackets):\n\n");
    std::printf("| script | glyphs | colours | motion | erase | cursor | other |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (const bench::ScriptRun& r : runs) {
        const KeyStats s = stats(r.keys);
        const double n = r.keys.empty() ? 1 : static_cast<double>(r.keys.size());
        // Each pair is the program's own mean and, in brackets, that of the cheapest stream.
        // "other" stands without brackets because Cost has no such part: the search emits nothing
        // outside its five kinds.
        std::printf(
            "| %s | %.1f (%.1f) | %.1f (%.1f) | %.1f (%.1f) | %.1f (%.1f) | %.1f (%.1f) | %.1f |\n",
            r.name.c_str(), s.spent.glyph / n, s.cheapest.glyph / n, s.spent.sgr / n,
            s.cheapest.sgr / n, s.spent.motion / n, s.cheapest.motion / n, s.spent.erase / n,
            s.cheapest.erase / n, s.spent.cursor / n, s.cheapest.cursor / n, s.spent.other / n);
    }
    // The opening, Space and ESC frames are shown for the first script alone. The reference is
    // used again at the end of the function for the first-frame limit.
    const bench::ScriptRun& r = runs.front();
    std::printf("\nWhole screens (script %s):\n\n", r.name.c_str());
    std::printf(
        "| frame | bytes | writes | yardstick | glyphs | colours | motion | erase | cursor | other "
        "|\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    // Pointers into r, so that no frame is copied and one loop can print the three rows under
    // their labels.
    const std::pair<const char*, const Frame*> frames[] = {
        {"first (intro screen)", &r.first},
        {"Space (schematic screen)", &r.space},
        {"ESC (exit screen, terminal given back)", &r.exit}};
    for (const auto& [label, f] : frames)
        std::printf("| %s | %zu | %d | %zu | %zu | %zu | %zu | %zu | %zu | %zu |\n", label,
                    f->bytes, f->writes, f->bound, f->spent.glyph, f->spent.sgr, f->spent.motion,
                    f->spent.erase, f->spent.cursor, f->spent.other);

    std::printf("\n");
    // Shared by all scripts: a single problem in any of them holds back the closing sentence about
    // the replay. Bytes counted as other and unknown sequences are reported but do not clear it.
    bool clean = true;
    for (const bench::ScriptRun& run : runs) {
        std::size_t shown = 0;
        for (const std::string& p : run.problems) {
            // The counter goes on past the sixth problem although printing stops, so the line
            // after the loop can tell how many were held back: 9 problems give six lines and "3
            // more".
            if (shown++ < 6) std::printf("- problem (%s): %s\n", run.name.c_str(), p.c_str());
            clean = false;
        }
        if (shown > 6) std::printf("- problem (%s): %zu more\n", run.name.c_str(), shown - 6);
        if (!run.others.empty()) {
            std::printf("- bytes counted as other (%s):", run.name.c_str());
            for (const auto& [seq, count] : run.others)
                std::printf(" `%s` x%zu", seq.c_str(), count);
            std::printf("\n");
        }
        if (!run.unknown.empty())
            std::printf("- sequences the terminal model does not know (%s): %s\n", run.name.c_str(),
                        run.unknown.c_str());
    }
    if (clean)
        std::printf(
            "- replayed on the terminal model, the bytes give exactly the program's screen after "
            "every key.\n");

    // The byte limits are set for 16 colours, and for 256 where each
    // colour change is a longer sequence; 24-bit colour is measured alone.
    for (const bench::ScriptRun& run : runs) {
        const KeyStats s = stats(run.keys);
        // This is the key of the rows in the byte tables, program and script with one space
        // between, such as "solmir mixed". Renaming a script without its row turns the figure into
        // a MISSED one.
        const std::string of = name + " " + run.name;
        if (depth == 16) HOLD(BYTES_PER_KEY, "bytes/key", of, round_to(s.mean, 2));
        if (depth == 256)
            HOLD(BYTES_PER_KEY_256, "bytes/key at 256 colours", of, round_to(s.mean, 2));
        // Checked at each colour depth, and on the worst key rather than the mean: one key with
        // two writes among a hundred with one is enough to miss it. It does not go through hold,
        // so no figure line follows it.
        std::printf("- limit one write per key on %s: at most %d, %s\n", run.name.c_str(),
                    s.writes_max, mark(s.writes_max <= limits::WRITES_PER_KEY));
    }
    // Keyed by the program alone, without a script, as the rows of this table are.
    if (depth == 16) HOLD(FIRST_FRAME_BYTES, "first frame, bytes", name, r.first.bytes);
}

// Joins the two lists by position: run r belongs to script r, and key k to step k of that script.
// main keeps this true by playing the scripts in order; each script needs at least as many steps
// as its run has keys.
void print_keys(const std::vector<bench::ScriptRun>& runs,
                const std::vector<bench::Script>& scripts) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::printf(
            "\nKeys of %s:\n\n| # | key | bytes | writes | yardstick | glyphs | colours | motion | "
            "erase | other |\n",
            runs[r].name.c_str());
        std::printf("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
        for (std::size_t k = 0; k < runs[r].keys.size(); ++k) {
            const Frame& f = runs[r].keys[k];
            std::printf("| %zu | %s | %zu | %d | %zu | %zu | %zu | %zu | %zu | %zu |\n", k + 1,
                        scripts[r].steps[k].name.c_str(), f.bytes, f.writes, f.bound, f.spent.glyph,
                        f.spent.sgr, f.spent.motion, f.spent.erase, f.spent.other);
        }
    }
}

void print_timing(const bench::Timing& t) {
    // Each start of the program is paired with a start of /bin/true, so a
    // machine busy with other work shifts both alike.
    std::vector<double> diff;
    // The difference is taken within each pair and the median afterwards, which is not the same as
    // subtracting the two medians. Starts of 5.2 against 5.0 ms and, under load, 9.1 against 8.8
    // ms give 0.2 and 0.3 ms. Should the lists differ in length, the surplus is left out.
    for (std::size_t k = 0; k < t.first_frame_ms.size() && k < t.true_ms.size(); ++k)
        diff.push_back(t.first_frame_ms[k] - t.true_ms[k]);
    const bench::Spread first = bench::spread(t.first_frame_ms), truth = bench::spread(t.true_ms),
                        d = bench::spread(diff), esc = bench::spread(t.esc_ms),
                        floor = bench::spread(t.floor_esc_ms);
    std::printf(
        "\n| pairs | spawn to first frame (median, least) | /bin/true spawned alike (median, "
        "least) | difference (median of pairs, 95 %% interval) | ESC to end (median, 95 %% "
        "interval, most) | the floor's ESC to end (median, 95 %% interval) |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|\n");
    std::printf(
        "| %zu | %.2f ms, %.2f ms | %.2f ms, %.2f ms | %+.2f ms (%+.2f ... %+.2f) | %.2f ms (%.2f "
        "... %.2f), %.2f ms | %.2f ms (%.2f ... %.2f) |\n\n",
        d.n, first.median, first.least, truth.median, truth.least, d.median, d.lo, d.hi, esc.median,
        esc.lo, esc.hi, esc.most, floor.median, floor.lo, floor.hi);
    // The verdict rests on the upper end of the interval, not on the median printed before it: a
    // median of +0.40 ms with an interval of -0.10 ... +1.20 is MISSED against 1 ms.
    std::printf(
        "- limit first frame within %g ms of /bin/true: %+.2f ms (95 %% interval %+.2f ... %+.2f), "
        "%s\n",
        limits::FIRST_FRAME_OVER_TRUE_MS, d.median, d.lo, d.hi,
        mark(d.hi <= limits::FIRST_FRAME_OVER_TRUE_MS));
    // Against the floor timed beside it, on the same CPU: what the machine
    // and its disk add falls on both.
    char detail[96];
    // hold prints the detail straight after the number, so it begins with a space and the unit:
    // "1.003 x (...)".
    std::snprintf(detail, sizeof detail, " x (%.2f ms against %.2f ms)", esc.median, floor.median);
    // The figure is a ratio, so without a positive median for the floor there is nothing to divide
    // by. 99 then stands in, far above the limits of 1.11, and the line reads MISSED instead of
    // passing unmeasured.
    HOLD(ESC_TO_END_OVER_FLOOR, "ESC to end, times the floor's", shell::the_program().settings.name,
         floor.median > 0 ? round_to(esc.median / floor.median, 3) : 99.0, detail);
}

std::size_t sum_bytes(const std::vector<Frame>& keys) {
    std::size_t n = 0;
    for (const Frame& f : keys) n += f.bytes;
    return n;
}

int sum_writes(const std::vector<Frame>& keys) {
    int n = 0;
    for (const Frame& f : keys) n += f.writes;
    return n;
}

// The frames the floor sends, one after the other: a 4-byte length, the bytes.
void write_frames(const std::string& path, const std::vector<std::string>& bursts) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    for (const std::string& b : bursts) {
        // The length goes out in the machine's own byte order, and the floor copies it back into a
        // uint32_t the same way, so both must run on the same kind of machine. A burst of 2 bytes
        // takes 6 in the file.
        const std::uint32_t n = static_cast<std::uint32_t>(b.size());
        std::fwrite(&n, sizeof n, 1, f);
        std::fwrite(b.data(), 1, b.size(), f);
    }
    std::fclose(f);
}

// Gives 0 when the file cannot be examined, which is also what an empty path yields when no floor
// was named.
long file_size(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// The executable as a package ships it, its symbols stripped.
long stripped_size(const std::string& path) {
    // mkstemp writes the name it chose over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char copy[] = "/tmp/bench_stripped.XXXXXX";
    const int fd = mkstemp(copy);
    if (fd < 0) return 0;
    // The descriptor is not needed: strip opens the file by its name, which mkstemp has reserved
    // by creating it.
    close(fd);
    const std::string command = "strip -o '" + std::string(copy) + "' '" + path + "' 2>/dev/null";
    // The size is read before the copy is unlinked, and solely when strip reported success;
    // otherwise the result is 0.
    const long n = std::system(command.c_str()) == 0 ? file_size(copy) : 0;
    unlink(copy);
    return n;
}

// Gives the total first and the calls by name in brackets, as in "2.00 (read 1.00, write 1.00)".
// The separator starts as the opening bracket and becomes a comma after the first name; with no
// names neither bracket is written.
std::string calls_text(const bench::Syscalls& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", s.per_key);
    std::string text = buf;
    const char* sep = " (";
    for (const auto& [name, n] : s.by_name) {
        std::snprintf(buf, sizeof buf, "%s%s %.2f", sep, name.c_str(), n);
        text += buf;
        sep = ", ";
    }
    return s.by_name.empty() ? text : text + ")";
}

// The program and the floor on the first script: system calls per key and,
// through the launcher, peak memory. The floor sends the bytes the program
// sent in run.
struct Floor {
    bench::Syscalls calls, floor_calls;
    bench::Peak rss, floor_rss, true_rss;
};

// Starts for each peak memory figure: it moves with where the C library
// lands against the kernel's 64 KiB read-around, from start to start.
constexpr int PEAK_STARTS = 11;

// Measures in two steps. The system calls are counted whenever this is called, for the floor too
// if one is given; peak memory needs both the launcher and the floor. What is not measured keeps
// its default value in the result.
Floor against_floor(const bench::ScriptRun& run, const bench::Script& script,
                    const std::string& program, const std::string& floor,
                    const std::string& launcher, const std::string& strace) {
    Floor f;
    bench::Sandbox box(program);
    const std::string fresh = box.rem();
    // The floor needs two files because its frames alone decide what it does: one with all bursts,
    // one with the first, Space and exit frames and no keys between them. The program can be given
    // as the same command twice, since it reacts to what is typed.
    const std::string with = box.dir() + "/frames", without = box.dir() + "/frames.none";
    write_frames(with, run.bursts);
    // With fewer than three bursts the first, the second and the last would not be three different
    // frames, so the short file is not written.
    if (run.bursts.size() >= 3)
        write_frames(without, {run.bursts[0], run.bursts[1], run.bursts.back()});
    f.calls = bench::count_syscalls({box.program()}, {box.program()}, box.dir(), fresh,
                                    script.steps, strace);
    if (!floor.empty())
        f.floor_calls = bench::count_syscalls({floor, with}, {floor, without}, box.dir(), "",
                                              script.steps, strace);
    // Callers that want the system calls alone pass an empty launcher and leave here, which also
    // saves the many starts the memory figures take.
    if (launcher.empty() || floor.empty()) return f;
    // The results are read back by position, so the order of the commands here and of the three
    // assignments below must change together.
    const std::vector<bench::Peak> p =
        bench::peaks(launcher, {{box.program()}, {floor, with}, {"/bin/true"}}, box.dir(),
                     script.steps, PEAK_STARTS, fresh);
    f.rss = p[0];
    f.floor_rss = p[1];
    f.true_rss = p[2];
    return f;
}

// The launcher reports KiB, hence the division: a median of 3584 prints as 3.50 MiB, followed by
// the least and the most.
std::string mib(const bench::Peak& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f MiB (%.2f ... %.2f)", p.median / 1024.0, p.least / 1024.0,
                  p.most / 1024.0);
    return buf;
}

// Prints the table first and the limits after it. The sizes are read from the files here, while
// the system calls and the memory come ready in f.
void print_floor(const Floor& f, const std::string& script, const std::string& program,
                 const std::string& floor) {
    std::printf(
        "\nAgainst the floor (`bench_floor`: C, its own terminal layer, sending the same bytes; "
        "script %s):\n\n",
        script.c_str());
    std::printf("| figure | program | floor | /bin/true |\n|---|---:|---:|---:|\n");
    // An empty list of calls is taken to mean that strace did not run, and the row then says so
    // instead of showing zeros.
    if (f.calls.by_name.empty())
        std::printf("| system calls per key | strace missing | | |\n");
    else
        std::printf("| system calls per key | %s | %s | |\n", calls_text(f.calls).c_str(),
                    calls_text(f.floor_calls).c_str());
    std::printf("| peak RSS, median of %zu starts (least ... most) | %s | %s | %s |\n",
                f.rss.starts, mib(f.rss).c_str(), mib(f.floor_rss).c_str(),
                mib(f.true_rss).c_str());
    std::printf("| executable | %ld bytes | %ld bytes | |\n", file_size(program), file_size(floor));
    std::printf("| executable, stripped | %ld bytes | %ld bytes | |\n", stripped_size(program),
                stripped_size(floor));
    // Against the floor started in turns with it: what the machine maps
    // into every process falls on both.
    const std::string name = shell::the_program().settings.name;
    char detail[96];
    std::snprintf(detail, sizeof detail, " x (%.2f MiB against %.2f MiB)", f.rss.median / 1024.0,
                  f.floor_rss.median / 1024.0);
    std::printf("\n");
    // A ratio again, with 99 as the value that misses when the floor has no memory figure: 3290
    // KiB against 2000 KiB gives 1.645, under a limit of 1.90.
    HOLD(PEAK_RSS_OVER_FLOOR, "peak RSS, times the floor's", name,
         f.floor_rss.median > 0
             ? round_to(static_cast<double>(f.rss.median) / f.floor_rss.median, 3)
             : 99.0,
         detail);
    HOLD(EXECUTABLE_BYTES, "executable, bytes", name, static_cast<double>(file_size(program)));
    HOLD(STRIPPED_BYTES, "stripped executable, bytes", name,
         static_cast<double>(stripped_size(program)));
}

// ESC to the end where the program asks (the C locale), for the ways a
// terminal answers, beside the same where nothing is asked.
void print_esc_where_asked(const std::string& program, double nothing_asked_ms) {
    constexpr int STARTS = 21;
    const std::string name = shell::the_program().settings.name;
    // The labels do double duty: they are printed in the table and, after the program's name, form
    // the key of the limit, as in "tigrun never". Rewording one here without its row in the limits
    // leaves that figure with no limit.
    const std::pair<bench::Answer, const char*> ways[] = {{bench::Answer::AT_ONCE, "at once"},
                                                          {bench::Answer::LATE, "100 ms after ESC"},
                                                          {bench::Answer::NEVER, "never"}};
    std::printf(
        "\nESC to the end where the C locale asks where the cursor stands, ESC typed as soon as "
        "the first frame is in (median of %d starts, 95 %% interval, most):\n\n",
        STARTS);
    std::printf("| the terminal answers | ESC to end |\n|---|---:|\n");
    std::printf("| nothing asked (any other locale) | %.2f ms |\n", nothing_asked_ms);
    // Kept until the table is finished, because a limit line printed between two rows would end
    // the Markdown table.
    std::vector<std::pair<const char*, double>> medians;
    for (const auto& [way, label] : ways) {
        const bench::Spread e = bench::esc_where_asked(program, way, STARTS);
        std::printf("| %s | %.2f ms (%.2f ... %.2f), %.2f ms |\n", label, e.median, e.lo, e.hi,
                    e.most);
        medians.push_back({label, e.median});
    }
    std::printf("\n");
    // One fixed bound for all programs, so it is compared here directly instead of being looked up
    // by name.
    std::printf("- limit ESC to end where nothing is asked <= %g ms: %.2f ms, %s\n",
                limits::ESC_TO_END_MS, nothing_asked_ms,
                mark(nothing_asked_ms <= limits::ESC_TO_END_MS));
    for (const auto& [label, median] : medians)
        HOLD(ESC_TO_END_WHERE_ASKED_MS, "ESC to end where asked, ms", name + " " + label,
             round_to(median, 1));
}

// Figures that are the same on every run of the same commit: bytes, writes
// and system calls. tests/bench compares them with bench/RESULTS.md.
void print_figures(const std::vector<bench::ScriptRun>& runs, const Floor& f) {
    const std::string name = shell::the_program().settings.name;
    for (const bench::ScriptRun& r : runs) {
        std::printf("%s %s: %zu keys, %zu bytes in %d writes; first %zu, Space %zu, ESC %zu%s\n",
                    name.c_str(), r.name.c_str(), r.keys.size(), sum_bytes(r.keys),
                    sum_writes(r.keys), r.first.bytes, r.space.bytes, r.exit.bytes,
                    r.problems.empty() ? "" : " (problems)");
    }
    std::printf("%s system calls per key: %s; floor %s\n", name.c_str(),
                calls_text(f.calls).c_str(), calls_text(f.floor_calls).c_str());
}

}  // namespace

// Parses the options, then takes the first mode that applies: qemu, callgrind, figures, or the
// full report. The first three return early. Wrong usage ends with 2; a missed limit shows in the
// printed text and leaves the exit status at 0.
int main(int argc, char** argv) {
    std::string program, counter, launcher, floor, valgrind = "/usr/bin/valgrind",
                                                   strace = "/usr/bin/strace";
    int runs = 101;
    std::string qemu, sysroot = "/usr/aarch64-linux-gnu";
    bool callgrind = false, keys = false, figures = false;
    int depth = 16;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that takes a value but stands last fails its test and falls through to the
        // usage text, so argv is not read past its end.
        const bool more = i + 1 < argc;
        if (a == "--program" && more)
            program = argv[++i];
        else if (a == "--counter" && more)
            counter = argv[++i];
        else if (a == "--launcher" && more)
            launcher = argv[++i];
        else if (a == "--runs" && more)
            runs = std::atoi(argv[++i]);
        else if (a == "--valgrind" && more)
            valgrind = argv[++i];
        else if (a == "--floor" && more)
            floor = argv[++i];
        else if (a == "--strace" && more)
            strace = argv[++i];
        else if (a == "--figures")
            figures = true;
        else if (a == "--callgrind")
            callgrind = true;
        else if (a == "--qemu" && more)
            qemu = argv[++i];
        else if (a == "--sysroot" && more)
            sysroot = argv[++i];
        else if (a == "--keys")
            keys = true;
        else if (a == "--depth" && more)
            depth = std::atoi(argv[++i]);
        else {
            std::fprintf(
                stderr,
                "usage: %s --program PATH [--counter LIB] [--launcher PATH] [--floor "
                "PATH] [--strace PATH] [--runs N] [--keys] [--figures] [--depth "
                "16|256|24] [--callgrind [--valgrind PATH]] [--qemu PATH [--sysroot DIR]]\n",
                argv[0]);
            return 2;
        }
    }
    if (depth != 16 && depth != 256 && depth != 24) {
        std::fprintf(stderr, "%s: --depth is 16, 256 or 24\n", argv[0]);
        return 2;
    }
    // Set once, ahead of the qemu, callgrind and playing branches, so that whichever is taken
    // works at the same depth.
    bench::set_colour_depth(depth);
    if (program.empty()) {
        std::fprintf(stderr, "%s: --program PATH is needed\n", argv[0]);
        return 2;
    }
    // The runs happen in directories of their own.
    for (std::string* path : {&counter, &launcher, &floor}) {
        // These three are optional and an empty one stays empty, which later code reads as "not
        // given". The others become absolute, since a relative path would stop resolving in
        // another directory; a missing file is reported before any run starts.
        if (path->empty()) continue;
        char full[PATH_MAX];
        if (!realpath(path->c_str(), full)) {
            std::fprintf(stderr, "%s: no such file: %s\n", argv[0], path->c_str());
            return 2;
        }
        *path = full;
    }
    // The name comes from the program description linked into this benchmark, not from --program.
    // It selects the scripts and the rows of the limits, so the executable given must be the
    // matching one.
    const std::string name = shell::the_program().settings.name;
    const std::vector<bench::Script> scripts = bench::scripts_for(name);

    if (!qemu.empty()) {
        // One line per script, the same on every run of one commit: the
        // guest's start varies by a few instructions from run to run (the
        // addresses qemu picks), so the figure is in thousands.
        const auto counts = bench::count_emulated(scripts, program, qemu, sysroot);
        if (counts.empty()) std::printf("%s under qemu-user: no instruction count\n", name.c_str());
        for (const auto& c : counts)
            std::printf(
                "%s %s under qemu-user: %.0f thousand aarch64 instructions per key (%zu keys)\n",
                name.c_str(), c.script.c_str(), c.per_key / 1000, c.keys);
        return 0;
    }

    if (callgrind) {
        const auto counts = bench::count_instructions(scripts, program, valgrind);
        if (counts.empty()) {
            std::printf("%s: no instruction count (valgrind missing or the run failed)\n",
                        name.c_str());
            return 0;
        }
        std::printf(
            "| program | script | keys | instructions, whole run | without the keys | per key |\n");
        std::printf("|---|---|---:|---:|---:|---:|\n");
        for (const auto& c : counts)
            std::printf("| %s | %s | %zu | %llu | %llu | %.0f |\n", name.c_str(), c.script.c_str(),
                        c.keys, c.with_keys, c.without, c.per_key);
        std::printf("\n");
        // The limit lines follow in a loop of their own so that they do not break up the table.
        // The mean is rounded to a whole number, as the limits are.
        for (const auto& c : counts)
            HOLD(INSTRUCTIONS_PER_KEY, "instructions/key", name + " " + c.script,
                 std::round(c.per_key));
        return 0;
    }

    // The floor does not depend on the colour depth: measured at 16 colours
    // only.
    const bool full = depth == 16;
    // Filled in the order of scripts, which the joins by position in print_keys and in the calls
    // of against_floor rely on.
    std::vector<bench::ScriptRun> played;
    for (const bench::Script& s : scripts) played.push_back(bench::play(s, program, counter));
    // Returns before the heading is printed, so the output is nothing but the repeatable figures.
    // The empty launcher leaves out peak memory, which varies from start to start.
    if (figures) {
        print_figures(played,
                      against_floor(played.front(), scripts.front(), program, floor, "", strace));
        return 0;
    }
    std::printf("### %s, %s\n\n", name.c_str(),
                depth == 24    ? "24-bit colour"
                : depth == 256 ? "256 colours"
                               : "16 colours");
    std::printf("Writes counted by %s; in this locale nothing is asked of the terminal.\n\n",
                counter.empty() ? "nobody (no counter given)"
                                : "the preloaded write counter (write/writev to a terminal)");
    print_scripts(played, name, depth);
    if (full) {
        print_floor(
            against_floor(played.front(), scripts.front(), program, floor, launcher, strace),
            scripts.front().name, program, floor);
    }
    if (keys) print_keys(played, scripts);
    // --runs 0 skips all timing, as does a value that is not a number, because atoi turns it into
    // 0.
    if (runs > 0) {
        // The floor sends the program's first, Space and exit frames.
        const bench::Sandbox frames(program);
        const std::string file = frames.dir() + "/frames";
        const std::vector<std::string>& b = played.front().bursts;
        if (!floor.empty() && b.size() >= 3) write_frames(file, {b[0], b[1], b.back()});
        const bench::Timing timing = bench::time_program(
            program, runs,
            floor.empty() ? std::vector<std::string>{} : std::vector<std::string>{floor, file});
        print_timing(timing);
        // The ESC times just measured serve as the row where nothing is asked, so that case is not
        // timed a second time.
        print_esc_where_asked(program, bench::spread(timing.esc_ms).median);
    }
    std::printf("\n");
    return 0;
}
