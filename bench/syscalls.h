// System calls per key, counted by strace: a command runs on a terminal
// with a script's keys and once with none after the Space; the difference
// over the number of keys is what one key costs, by call.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "bench/script.h"

namespace bench {

struct Syscalls {
    double per_key = 0;
    std::map<std::string, double> by_name;  // per key, those not 0
};

// with runs with the steps, without with none (the same program, or one
// that ends on the ESC right after the Space); both in dir, after fresh (a
// settings file, say) is removed. Empty (per_key 0) when strace cannot run.
Syscalls count_syscalls(const std::vector<std::string>& with,
                        const std::vector<std::string>& without, const std::string& dir,
                        const std::string& fresh, const std::vector<Step>& steps,
                        const std::string& strace);

}  // namespace bench
