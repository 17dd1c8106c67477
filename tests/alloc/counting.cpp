/*
 * Counts heap allocations between arm and disarm by standing in for the allocator of the whole
 * process. The replaced allocating functions report the requested size to note and then pass the
 * request to the C library's internal allocator; under AddressSanitizer a hook reports to note
 * instead. Releases are not counted. The tally is plain shared state without a lock, so the
 * counted stretch must stay on one thread.
 */
#include "tests/alloc/counting.h"

#include <cerrno>
#include <cstdlib>
#include <new>

namespace alloc_test {
namespace {

bool armed = false;
Counts counts;
long current_mark = -1;

// Runs inside the allocator, so it must not allocate itself: while armed, that would lead straight
// back here.
void note(std::size_t size) {
    if (!armed) return;
    // The old count is compared, so size and mark stay those of the first allocation: after
    // requests of 16, 16 and 8 bytes, calls is 3 and first_size is 16.
    if (counts.calls++ == 0) {
        counts.first_size = size;
        counts.first_mark = current_mark;
    }
}

}  // namespace

void arm() {
    // The mark is not reset; an allocation before the next mark call carries the earlier one.
    counts = {};
    armed = true;
}

Counts disarm() {
    armed = false;
    return counts;
}

void mark(long m) { current_mark = m; }

}  // namespace alloc_test

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns malloc and operator new; it reports every allocation
// to a hook instead.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*,
                                                                           std::size_t),
                                                         void (*on_free)(const volatile void*));

namespace {
void on_malloc(const volatile void*, std::size_t size) { alloc_test::note(size); }
void on_free(const volatile void*) {}
// Exists for its initializer, which registers the hooks during start-up.
const int installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free);
}  // namespace

#else
// The C library's allocator under its own names; the definitions below
// replace the public ones for the whole process, the C library included.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) {
    alloc_test::note(n);
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    alloc_test::note(n * size);
    return __libc_calloc(n, size);
}
// Counts every call, even one that shrinks the block or leaves it in place.
void* realloc(void* p, std::size_t n) {
    alloc_test::note(n);
    return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t align, std::size_t n) {
    alloc_test::note(n);
    return __libc_memalign(align, n);
}
void* memalign(std::size_t align, std::size_t n) {
    alloc_test::note(n);
    return __libc_memalign(align, n);
}
int posix_memalign(void** out, std::size_t align, std::size_t n) {
    alloc_test::note(n);
    void* p = __libc_memalign(align, n);
    // The error is the return value; *out stays untouched.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}

namespace {
void* allocate(std::size_t n) {
    alloc_test::note(n);
    // Calls __libc_malloc directly, since going through malloc would count one new twice. A
    // request for 0 bytes is noted as 0 but takes 1, because new must not return null.
    void* p = __libc_malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
void* allocate(std::size_t n, std::align_val_t a) {
    alloc_test::note(n);
    void* p = __libc_memalign(static_cast<std::size_t>(a), n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate(n, a); }
// Does not use allocate, whose bad_alloc would end the process in a noexcept function; null is
// passed on to the caller.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    alloc_test::note(n);
    return __libc_malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    alloc_test::note(n);
    return __libc_malloc(n ? n : 1);
}
// All forms of delete end in the same free, which also takes blocks from __libc_memalign, so size
// and alignment are ignored.
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
#endif
