/*
 * Traces two commands in turn, first the one without steps and then the one with them, and
 * subtracts the first table of call counts from the second. Start-up, the Space, the ESC and the
 * exit occur in both runs and so largely cancel out. Both runs write the same strace.out in dir,
 * so they must follow one another, each summary read before the next run removes it.
 */
#include "bench/syscalls.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "bench/pty.h"

namespace bench {
namespace {

constexpr int QUIET_MS = 20;

// strace -c -U name,calls: a line per call name, "total" last.
std::map<std::string, long> calls_in(const std::string& file) {
    std::map<std::string, long> calls;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        long count = 0;
        // A heading or rule line has no number in second place, fails to parse and is skipped.
        if (fields >> name >> count && name != "total") calls[name] = count;
    }
    return calls;
}

std::map<std::string, long> traced(const std::vector<std::string>& argv, const std::string& dir,
                                   const std::string& fresh, const std::vector<Step>& steps,
                                   const std::string& strace) {
    const std::string out = dir + "/strace.out";
    unlink(out.c_str());
    if (!fresh.empty()) unlink(fresh.c_str());
    std::vector<std::string> command = {strace, "-f", "-c", "-U", "name,calls", "-o", out};
    command.insert(command.end(), argv.begin(), argv.end());
    Session s(command, dir, "");
    s.burst(5000, QUIET_MS * 2);
    s.send(" ");
    s.burst(1000, QUIET_MS * 2);
    for (const Step& step : steps) {
        s.send(step.bytes);
        s.burst(1000, QUIET_MS * 2);
    }
    s.send("\x1b");
    // strace writes its summary when the program ends, so the file is read only after finish; an
    // empty map reports the failure.
    if (!s.finish(10000)) return {};
    return calls_in(out);
}

}  // namespace

Syscalls count_syscalls(const std::vector<std::string>& with_argv,
                        const std::vector<std::string>& without_argv, const std::string& dir,
                        const std::string& fresh, const std::vector<Step>& steps,
                        const std::string& strace) {
    Syscalls result;
    // No steps would mean dividing by 0 below.
    if (steps.empty() || access(strace.c_str(), X_OK) != 0) return result;
    const auto without = traced(without_argv, dir, fresh, {}, strace);
    const auto with = traced(with_argv, dir, fresh, steps, strace);
    if (without.empty() || with.empty()) return result;
    const double keys = static_cast<double>(steps.size());
    long total = 0;
    for (const auto& [name, count] : with) {
        // With 10 keys, 5 writes without and 25 with them make 20 extra, 2 per key.
        const auto base = without.find(name);
        const long extra = count - (base == without.end() ? 0 : base->second);
        total += extra;
        if (extra != 0) result.by_name[name] = static_cast<double>(extra) / keys;
    }
    // Calls made only without the keys count as negative: 3 over 10 keys give -0.3.
    for (const auto& [name, count] : without)
        if (!with.count(name)) {
            total -= count;
            result.by_name[name] = -static_cast<double>(count) / keys;
        }
    result.per_key = static_cast<double>(total) / keys;
    return result;
}

}  // namespace bench
