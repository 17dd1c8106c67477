// Operands for comparing the own 80-bit type with the x87: drawn from any
// source of 64-bit words (a random engine, a fuzzer's bytes), weighted
// towards what goes wrong in rounding: halfway points, carries, exponent
// gaps of about one significand, the ends of the range, the subnormals, and
// the values the programs compute with.
#pragma once
#include <cstdint>

#include "shell/real/extended.h"

namespace real_test {

using real::Extended;

// The E24 table's values, the program's constants: the base of many operands.
inline constexpr double DECIMALS[] = {
    1.0,  1.1,  1.2, 1.3,  1.5,  1.6,  1.8,  2.0,    2.2,  2.4,   2.7,  3.0,  3.3,    3.6,
    3.9,  4.3,  4.7, 5.1,  5.6,  6.2,  6.8,  7.5,    8.2,  9.1,   0.1,  0.01, 0.05,   0.6,
    0.2,  0.9,  0.5, 1.01, 5.1,  12.5, 1e-4, 1000.0, 1e6,  1e7,   0.8,  100,  100000, 10,
    4711, 1230, 2.5, 0.7,  0.65, 3.7,  1e-6, 1e-3,   0.25, 0.125, 0.35, 0.45, 0.55,   0.95};

// Draws with next() returning uniform 64-bit words.
template <class Next>
class Operands {
public:
    explicit Operands(Next next) : next_(next) {}

    std::uint64_t word() { return next_(); }
    unsigned below(unsigned n) { return static_cast<unsigned>(word() % n); }

    // A significand shaped for rounding trouble, integer bit set.
    std::uint64_t significand() {
        const std::uint64_t top = std::uint64_t{1} << 63;
        switch (below(8)) {
            case 0: return top | word();
            case 1: return top | (word() & ~((std::uint64_t{1} << below(64)) - 1));  // low zeros
            case 2: return top | ((std::uint64_t{1} << below(64)) - 1);              // low ones
            case 3: return top | (std::uint64_t{1} << below(63));
            case 4: return ~std::uint64_t{0} - below(4);
            case 5: return top + below(4);
            case 6: return top | (word() >> below(64));
            default: return top | (word() & 0xffffffff00000000);  // short, products exact
        }
    }

    // A biased exponent from every range: around 1, the programs' values,
    // the ends, anywhere.
    int exponent() {
        switch (below(6)) {
            case 0: return 16383 - 30 + static_cast<int>(below(60));
            case 1: return 16383 - 20 + static_cast<int>(below(50));
            case 2: return 1 + static_cast<int>(below(140));
            case 3: return 0x7ffe - static_cast<int>(below(140));
            case 4: return 16383 - 8200 + static_cast<int>(below(16400));
            default: return 1 + static_cast<int>(below(0x7ffe));
        }
    }

    // Any encoding, canonical most of the time; near another operand where given.
    Extended any() {
        const std::uint16_t sign = below(4) == 0 ? 0x8000 : 0;
        switch (below(16)) {
            case 0: return Extended::bits(sign, word() >> below(64));  // subnormal, zero
            case 1: return special(sign);
            case 2: return Extended(DECIMALS[below(std::size(DECIMALS))]) * power_of_ten();
            case 3: return Extended::bits(static_cast<std::uint16_t>(word()), word());  // raw
            case 4: return halfway();
            case 5: return Extended(static_cast<std::int64_t>(word() >> below(64)));
            default:
                return Extended::bits(static_cast<std::uint16_t>(sign | exponent()), significand());
        }
    }

    // A second operand: mostly close to the first in exponent, so that sums
    // cancel, carry or fall just below half a step.
    Extended near(const Extended& a) {
        if (below(3) == 0) return any();
        const int ea = a.sexp & 0x7fff;
        int e = ea - static_cast<int>(below(70)) + (below(4) == 0 ? 2 : 0);
        if (e < 1 || e > 0x7ffe) e = exponent();
        const std::uint16_t sign = below(2) ? 0x8000 : 0;
        std::uint64_t m = significand();
        if (below(4) == 0)
            m = (a.mant ^ (std::uint64_t{1} << below(64))) | (std::uint64_t{1} << 63);
        return Extended::bits(static_cast<std::uint16_t>(sign | e), m);
    }

    // Exactly halfway between two values of P decimal places: odd / 2^(P+1).
    Extended halfway() {
        const std::uint64_t odd = (word() >> below(60)) | 1;
        return Extended(odd) / Extended(std::uint64_t{2} << below(6));
    }

    Extended power_of_ten() {
        constexpr double P[] = {1e-6, 1e-3, 1, 1, 1, 1e3, 1e6, 1e-300, 1e300};
        return Extended(P[below(std::size(P))]);
    }

    Extended special(std::uint16_t sign) {
        const std::uint64_t top = std::uint64_t{1} << 63;
        switch (below(9)) {
            case 0: return Extended::bits(sign | 0x7fff, top);  // inf
            case 1: return Extended::bits(sign | 0x7fff, top | (std::uint64_t{1} << 62) | below(9));
            case 2: return Extended::bits(sign | 0x7fff, top | (1 + below(9)));  // SNaN
            case 3: return Extended::bits(sign | 0x7fff, word() >> 1);           // pseudo
            case 4:
                return Extended::bits(static_cast<std::uint16_t>(sign | exponent()),
                                      word() >> 1);                           // unnormal
            case 5: return Extended::bits(sign, top | word());                // pseudo-denormal
            case 6: return Extended::bits(sign | 0x7ffe, ~std::uint64_t{0});  // the largest
            case 7: return Extended::bits(sign | 1, top);                     // the smallest normal
            default: return Extended::bits(sign, 1);                          // the smallest
        }
    }

private:
    Next next_;
};

}  // namespace real_test
