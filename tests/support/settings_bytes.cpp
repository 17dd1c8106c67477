#include "tests/support/settings_bytes.h"

#include <cstring>
#include <limits>
#include "shell/real/real.h"

static_assert(std::numeric_limits<Real>::digits == 64, "80-bit Real expected");

namespace testing_support {

Bytes bytes_of(Real v) {
    Bytes b(10);
    std::memcpy(b.data(), &v, 10);
    return b;
}

void put_real(Bytes& image, std::size_t offset, Real v) {
    std::memcpy(image.data() + offset, &v, 10);
}

}  // namespace testing_support
