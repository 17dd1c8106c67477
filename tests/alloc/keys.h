// A thousand keys for each program: every key of its table, both ways, in
// runs long enough to reach the limits, and keys the table does not know.
#pragma once
#include <cstddef>
#include <cstdint>

#include "tests/support/script_host.h"

namespace alloc_test {

constexpr std::size_t KEYS = 1000;

// The keys for the program named name, after the Space of the intro screen.
void add_keys(testing_support::ScriptHost& host, const char* name);

}  // namespace alloc_test
