// The own 80-bit type bit for bit against the x87 on a hundred thousand
// drawn operand pairs; the fuzz target goes on to millions.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "tests/real/differential.h"
#include "tests/real/operands.h"

namespace {

using real::Extended;

// Stops after a few reports, so that one fault does not flood the log.
struct Reports {
    int left = 5;
    void add(const std::string& what) {
        if (what.empty()) return;
        ADD_FAILURE() << what;
        --left;
    }
};

auto engine(std::uint64_t seed) {
    return [rng = std::mt19937_64(seed)]() mutable { return rng(); };
}

TEST(ExtendedAgainstX87, DrawnOperandPairs) {
    real_test::Operands draw(engine(21));
    Reports reports;
    for (int i = 0; i < 100000 && reports.left > 0; ++i) {
        const Extended a = draw.any();
        reports.add(real_test::differences(a, draw.near(a)));
    }
}

TEST(ExtendedAgainstX87, WideningOfDoublesAndIntegers) {
    real_test::Operands draw(engine(22));
    Reports reports;
    for (int i = 0; i < 20000 && reports.left > 0; ++i) {
        reports.add(real_test::double_differences(draw.word() >> draw.below(4)));
        reports.add(real_test::integer_differences(
            static_cast<std::int64_t>(draw.word() >> draw.below(64))));
    }
    for (double d : real_test::DECIMALS) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        reports.add(real_test::double_differences(bits));
    }
}

// Values of every size, up to the largest, and the smallest subnormals.
TEST(ExtendedAgainstX87, FormattingOfEveryMagnitude) {
    real_test::Operands draw(engine(23));
    Reports reports;
    for (int e = 0; e < 0x7fff && reports.left > 0; e += 97) {
        const Extended a = Extended::bits(static_cast<std::uint16_t>(e), draw.significand());
        reports.add(real_test::formatted_differences(a, -a));
    }
}

// Every value of P places and a half, in each format: the tie goes to the
// even digit, as glibc rounds the exact value.
TEST(ExtendedAgainstX87, FormattingAtHalfway) {
    Reports reports;
    for (int places = 0; places <= 5; ++places)
        for (std::uint64_t odd = 1; odd < 4000; odd += 2)
            reports.add(
                real_test::differences(Extended(odd) / Extended(std::uint64_t{2} << places), 1.0));
}

}  // namespace
