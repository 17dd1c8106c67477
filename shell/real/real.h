// The number type of all the programs' arithmetic: the 80-bit extended real.
// It is long double where long double is the x87's format (x86-64, i386),
// else the own type of extended.h.
#pragma once
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SIZEOF_INT128__)
#include "shell/real/extended.h"
#endif

namespace shell {

// long double is the x87 format, laid out little-endian as the settings file wants it.
constexpr bool X87_LONG_DOUBLE = std::numeric_limits<long double>::digits == 64 &&
                                 std::numeric_limits<long double>::max_exponent == 16384 &&
                                 std::endian::native == std::endian::little;

#if defined(__SIZEOF_INT128__)
using Real = std::conditional_t<X87_LONG_DOUBLE, long double, real::Extended>;
#else
static_assert(X87_LONG_DOUBLE,
              "neither an x87 long double nor the 128-bit integers of the own 80-bit real");
using Real = long double;
#endif

// Neither infinite nor NaN nor an encoding the x87 refuses.
inline bool is_finite(long double v) { return std::isfinite(v); }

// The 10 bytes of the settings file: the significand, then sign and
// exponent, little-endian.
constexpr std::size_t REAL_BYTES = 10;

inline void to_bytes(long double v, std::uint8_t* out) {
    static_assert(X87_LONG_DOUBLE || !std::is_same_v<Real, long double>);
    std::memcpy(out, &v, REAL_BYTES);
}
inline void from_bytes(const std::uint8_t* in, long double& v) {
    v = 0;
    std::memcpy(&v, in, REAL_BYTES);
}

#if defined(__SIZEOF_INT128__)
constexpr bool is_finite(real::Extended v) { return v.finite(); }

constexpr void to_bytes(real::Extended v, std::uint8_t* out) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(v.mant >> (8 * i));
    out[8] = static_cast<std::uint8_t>(v.sexp);
    out[9] = static_cast<std::uint8_t>(v.sexp >> 8);
}
constexpr void from_bytes(const std::uint8_t* in, real::Extended& v) {
    std::uint64_t m = 0;
    for (int i = 0; i < 8; ++i) m |= std::uint64_t{in[i]} << (8 * i);
    v = real::Extended::bits(static_cast<std::uint16_t>(in[8] | in[9] << 8), m);
}
#endif

}  // namespace shell

// Every program, test and tool names it as the one number type it is.
using shell::Real;
