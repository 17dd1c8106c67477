// The own 80-bit type against the x87: the input's first 20 bytes as two raw
// operands, the rest as the draws of the operand generator, so that the
// fuzzer reaches both any encoding and the shaped cases at rounding edges.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/real/real.h"
#include "tests/real/differential.h"
#include "tests/real/operands.h"

namespace {

void check(const std::string& what) {
    if (what.empty()) return;
    std::fprintf(stderr, "differs from the x87:\n%s", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 20) {
        real::Extended a, b;
        shell::from_bytes(data, a);
        shell::from_bytes(data + 10, b);
        check(real_test::differences(a, b));
        data += 20;
        size -= 20;
    }
    std::uint64_t words_used = 0;
    auto next = [&]() {
        std::uint64_t w = 0;
        const std::size_t at = static_cast<std::size_t>(words_used++) * 8;
        if (at < size) std::memcpy(&w, data + at, size - at < 8 ? size - at : 8);
        // Past the end, a fixed sequence keeps the draws going.
        return w ^ (words_used * 0x9e3779b97f4a7c15ull);
    };
    real_test::Operands draw(next);
    // As many pairs as the input has words for, at least a few.
    for (int i = 0; i < 8 || words_used * 8 < size; ++i) {
        const real::Extended a = draw.any();
        check(real_test::differences(a, draw.near(a)));
    }
    check(real_test::double_differences(draw.word()));
    check(real_test::integer_differences(static_cast<std::int64_t>(draw.word())));
    return 0;
}
