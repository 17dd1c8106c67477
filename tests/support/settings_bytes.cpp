#include "tests/support/settings_bytes.h"

#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "80-bit long double expected");

namespace testing_support {

Bytes bytes_of(long double v) {
    Bytes b(10);
    std::memcpy(b.data(), &v, 10);
    return b;
}

void put_real(Bytes& image, std::size_t offset, long double v) {
    std::memcpy(image.data() + offset, &v, 10);
}

}  // namespace testing_support
