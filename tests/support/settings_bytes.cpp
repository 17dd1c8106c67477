/*
 * Turns 80-bit reals into their ten stored bytes, as a new buffer or in place.
 */
#include "tests/support/settings_bytes.h"

#include <cstring>
#include <limits>
#include "shell/real/real.h"

static_assert(std::numeric_limits<Real>::digits == 64, "80-bit Real expected");

namespace testing_support {

Bytes bytes_of(Real v) {
    Bytes b(10);
    shell::to_bytes(v, b.data());
    return b;
}

// Nothing here grows the image, so it must already hold offset + 10 bytes.
void put_real(Bytes& image, std::size_t offset, Real v) {
    shell::to_bytes(v, image.data() + offset);
}

}  // namespace testing_support
