// Counts the heap allocations a test binary makes while armed: every
// operator new and every malloc, calloc, realloc and aligned allocation.
#pragma once
#include <cstddef>

namespace alloc_test {

struct Counts {
    std::size_t calls = 0;       // allocations while armed
    std::size_t first_size = 0;  // bytes the first of them asked for
    long first_mark = -1;        // the mark standing at the first of them
};

void arm();
Counts disarm();
// A number the tests set to tell where an allocation happened (a key index).
void mark(long m);

}  // namespace alloc_test
