// The terminal the programs run on, as descriptors: standard input, output
// and error; a test hands the host a terminal of its own.
#pragma once

namespace shell::term {

struct Descriptors {
    int in, out, err;
};

inline constexpr Descriptors STANDARD_DESCRIPTORS = {0, 1, 2};

}  // namespace shell::term
