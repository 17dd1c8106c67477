// The 80-bit extended real of the x87, in integer arithmetic, for machines
// whose long double is another format: sign, 15-bit exponent biased by
// 16383, 64-bit significand with its integer bit. +, -, * and / round once
// to nearest, ties to even, and give what an x87 at full precision gives,
// subnormals, infinities, NaNs and the encodings it refuses included.
#pragma once
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace real {

using u128 = unsigned __int128;

class Extended {
public:
    std::uint64_t mant = 0;  // significand, integer bit at bit 63
    std::uint16_t sexp = 0;  // sign at bit 15, exponent biased by 16383

    constexpr Extended() = default;
    // A double widened: every double is one exactly.
    constexpr Extended(double d);
    template <std::integral I>
    constexpr Extended(I v);
    // Where long double is another format, its values are no 80-bit ones.
    Extended(long double) = delete;
    static constexpr Extended bits(std::uint16_t sexp, std::uint64_t mant) {
        Extended x;
        x.sexp = sexp;
        x.mant = mant;
        return x;
    }
    // Truncated toward zero, as a cast of a long double.
    template <std::integral I>
    constexpr explicit operator I() const;

    // Rounded to the nearest double (used where a test prints a value).
    explicit operator double() const;

    constexpr bool finite() const;

    friend constexpr Extended operator+(Extended a, Extended b);
    friend constexpr Extended operator-(Extended a, Extended b);
    friend constexpr Extended operator*(Extended a, Extended b);
    friend constexpr Extended operator/(Extended a, Extended b);
    friend constexpr Extended operator-(Extended a) {
        return bits(static_cast<std::uint16_t>(a.sexp ^ 0x8000), a.mant);
    }
    friend constexpr bool operator==(Extended a, Extended b);
    friend constexpr bool operator<(Extended a, Extended b);
    friend constexpr bool operator<=(Extended a, Extended b);
    friend constexpr bool operator>(Extended a, Extended b) { return b < a; }
    friend constexpr bool operator>=(Extended a, Extended b) { return b <= a; }

    constexpr Extended& operator+=(Extended o) { return *this = *this + o; }
    constexpr Extended& operator-=(Extended o) { return *this = *this - o; }
    constexpr Extended& operator*=(Extended o) { return *this = *this * o; }
    constexpr Extended& operator/=(Extended o) { return *this = *this / o; }
};

namespace detail {

constexpr int BIAS = 16383;
constexpr int MAX_EXP = 0x7fff;
// The exponent of the lowest significand bit at the smallest exponent:
// value = significand * 2^LOW for biased exponents 0 and 1.
constexpr int LOW = 1 - BIAS - 63;
constexpr std::uint64_t TOP = std::uint64_t{1} << 63;
constexpr std::uint64_t QUIET = std::uint64_t{1} << 62;

// The "real indefinite" the x87 answers an invalid operation with.
constexpr Extended INDEFINITE = Extended::bits(0xffff, 0xc000000000000000);

enum class Kind { zero, finite, inf, nan, invalid };

// A value as significand * 2^exp with its sign.
struct Parts {
    Kind kind;
    bool sign;
    std::uint64_t sig;
    int exp;
};

constexpr Parts unpack(Extended x) {
    const bool sign = x.sexp >> 15;
    const int e = x.sexp & MAX_EXP;
    const bool integer = x.mant & TOP;
    if (e == MAX_EXP) {
        // Without the integer bit: a pseudo-infinity or pseudo-NaN, refused.
        if (!integer) return {Kind::invalid, sign, x.mant, 0};
        return {(x.mant << 1) ? Kind::nan : Kind::inf, sign, x.mant, 0};
    }
    // Exponent 0: zero, a subnormal or a pseudo-denormal, all scaled as exponent 1.
    if (e == 0) return {x.mant ? Kind::finite : Kind::zero, sign, x.mant, LOW};
    // An unnormal (no integer bit at a nonzero exponent) is refused.
    if (!integer) return {Kind::invalid, sign, x.mant, 0};
    return {Kind::finite, sign, x.mant, e - BIAS - 63};
}

constexpr int top_bit(u128 v) {
    const auto hi = static_cast<std::uint64_t>(v >> 64);
    return hi ? 127 - std::countl_zero(hi) : 63 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// sig * 2^exp (sig > 0; a lowest bit set may stand for bits cut off below
// it) rounded to nearest, ties to even, into the format.
constexpr Extended pack(bool sign, u128 sig, int exp) {
    const std::uint16_t s = sign ? 0x8000 : 0;
    int q = top_bit(sig) - 63 + exp;  // the exponent of the result's lowest bit
    if (q < LOW) q = LOW;
    const int shift = q - exp;
    u128 r;
    if (shift <= 0) {
        r = sig << -shift;
    } else if (shift > 128) {
        r = 0;  // below half the smallest step
    } else {
        const u128 rest = shift == 128 ? sig : sig & ((u128{1} << shift) - 1);
        const u128 half = u128{1} << (shift - 1);
        r = shift == 128 ? 0 : sig >> shift;
        if (rest > half || (rest == half && (r & 1))) ++r;
    }
    if (r >> 64) {
        r >>= 1;
        ++q;
    }
    const auto m = static_cast<std::uint64_t>(r);
    const int biased = (m & TOP) ? q - LOW + 1 : 0;
    if (biased >= MAX_EXP) return Extended::bits(s | MAX_EXP, TOP);
    return Extended::bits(static_cast<std::uint16_t>(s | biased), m);
}

constexpr Extended zero(bool sign) { return Extended::bits(sign ? 0x8000 : 0, 0); }
constexpr Extended infinity(bool sign) { return Extended::bits(sign ? 0xffff : 0x7fff, TOP); }
constexpr Extended quiet(Extended x) { return Extended::bits(x.sexp, x.mant | QUIET); }

// An operation with a NaN: the NaN, quieted; of two, the one with the larger
// significand, on a tie the positive one.
constexpr Extended nan_of(Extended a, const Parts& pa, Extended b, const Parts& pb) {
    if (pa.kind != Kind::nan) return quiet(b);
    if (pb.kind != Kind::nan) return quiet(a);
    if (a.mant != b.mant) return quiet(a.mant > b.mant ? a : b);
    return quiet(pa.sign ? b : a);
}

constexpr Extended add(Extended a, Extended b, bool negate_b) {
    Parts pa = unpack(a), pb = unpack(b);
    if (pa.kind == Kind::invalid || pb.kind == Kind::invalid) return INDEFINITE;
    if (pa.kind == Kind::nan || pb.kind == Kind::nan) return nan_of(a, pa, b, pb);
    pb.sign ^= negate_b;
    if (pa.kind == Kind::inf && pb.kind == Kind::inf)
        return pa.sign == pb.sign ? infinity(pa.sign) : INDEFINITE;
    if (pa.kind == Kind::inf) return infinity(pa.sign);
    if (pb.kind == Kind::inf) return infinity(pb.sign);
    if (pa.kind == Kind::zero && pb.kind == Kind::zero) return zero(pa.sign && pb.sign);
    if (pa.kind == Kind::zero) return pack(pb.sign, pb.sig, pb.exp);
    if (pb.kind == Kind::zero) return pack(pa.sign, pa.sig, pa.exp);
    // 62 spare bits below each significand; the smaller operand shifted to
    // the larger's scale keeps what falls off as one sticky bit.
    if (pa.exp < pb.exp) {
        const Parts t = pa;
        pa = pb;
        pb = t;
    }
    const u128 x = u128{pa.sig} << 62;
    u128 y = u128{pb.sig} << 62;
    const int d = pa.exp - pb.exp;
    if (d >= 128) {
        y = 1;
    } else if (d > 0) {
        const bool lost = (y & ((u128{1} << d) - 1)) != 0;
        y = (y >> d) | lost;
    }
    const int exp = pa.exp - 62;
    if (pa.sign == pb.sign) return pack(pa.sign, x + y, exp);
    if (x == y) return zero(false);
    return x > y ? pack(pa.sign, x - y, exp) : pack(pb.sign, y - x, exp);
}

// A significand with its integer bit at bit 63 (a subnormal's moved up).
constexpr void normalise(Parts& p) {
    const int n = std::countl_zero(p.sig);
    p.sig <<= n;
    p.exp -= n;
}

}  // namespace detail

constexpr Extended::Extended(double d) {
    // The builtin, not std::bit_cast: some C++ libraries (clang 14's) lack it.
    const auto b = __builtin_bit_cast(std::uint64_t, d);
    const bool sign = b >> 63;
    const int e = static_cast<int>((b >> 52) & 0x7ff);
    const std::uint64_t frac = b & ((std::uint64_t{1} << 52) - 1);
    if (e == 0x7ff) {
        // Loaded as the x87 loads a double: a NaN comes quiet.
        *this = frac ? bits(sign ? 0xffff : 0x7fff, detail::TOP | detail::QUIET | (frac << 11))
                     : detail::infinity(sign);
    } else if (e == 0 && frac == 0) {
        *this = detail::zero(sign);
    } else if (e == 0) {
        *this = detail::pack(sign, frac, -1074);
    } else {
        *this = detail::pack(sign, frac | (std::uint64_t{1} << 52), e - 1075);
    }
}

template <std::integral I>
constexpr Extended::Extended(I v) {
    if (v == 0) return;
    if constexpr (std::is_signed_v<I>) {
        const bool sign = v < 0;
        const auto m = sign ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        *this = detail::pack(sign, m, 0);
    } else {
        *this = detail::pack(false, static_cast<std::uint64_t>(v), 0);
    }
}

template <std::integral I>
constexpr Extended::operator I() const {
    const detail::Parts p = detail::unpack(*this);
    if (p.kind != detail::Kind::finite) return 0;
    std::uint64_t m = 0;
    if (p.exp >= 64) {
        m = 0;  // out of any integer's range
    } else if (p.exp >= 0) {
        m = p.sig << p.exp;
    } else if (p.exp > -64) {
        m = p.sig >> -p.exp;
    }
    return p.sign ? static_cast<I>(0 - m) : static_cast<I>(m);
}

inline Extended::operator double() const {
    const detail::Parts p = detail::unpack(*this);
    const double magnitude =
        p.kind == detail::Kind::finite ? std::ldexp(static_cast<double>(p.sig), p.exp)
        : p.kind == detail::Kind::zero ? 0.0
        : p.kind == detail::Kind::inf  ? std::numeric_limits<double>::infinity()
                                       : std::numeric_limits<double>::quiet_NaN();
    return p.sign ? -magnitude : magnitude;
}

constexpr bool Extended::finite() const {
    const detail::Kind k = detail::unpack(*this).kind;
    return k == detail::Kind::zero || k == detail::Kind::finite;
}

constexpr Extended operator+(Extended a, Extended b) { return detail::add(a, b, false); }
constexpr Extended operator-(Extended a, Extended b) { return detail::add(a, b, true); }

constexpr Extended operator*(Extended a, Extended b) {
    using namespace detail;
    const Parts pa = unpack(a), pb = unpack(b);
    if (pa.kind == Kind::invalid || pb.kind == Kind::invalid) return INDEFINITE;
    if (pa.kind == Kind::nan || pb.kind == Kind::nan) return nan_of(a, pa, b, pb);
    const bool sign = pa.sign != pb.sign;
    if (pa.kind == Kind::inf || pb.kind == Kind::inf)
        return pa.kind == Kind::zero || pb.kind == Kind::zero ? INDEFINITE : infinity(sign);
    if (pa.kind == Kind::zero || pb.kind == Kind::zero) return zero(sign);
    return pack(sign, u128{pa.sig} * pb.sig, pa.exp + pb.exp);
}

constexpr Extended operator/(Extended a, Extended b) {
    using namespace detail;
    Parts pa = unpack(a), pb = unpack(b);
    if (pa.kind == Kind::invalid || pb.kind == Kind::invalid) return INDEFINITE;
    if (pa.kind == Kind::nan || pb.kind == Kind::nan) return nan_of(a, pa, b, pb);
    const bool sign = pa.sign != pb.sign;
    if (pa.kind == Kind::inf) return pb.kind == Kind::inf ? INDEFINITE : infinity(sign);
    if (pb.kind == Kind::inf) return zero(sign);
    if (pb.kind == Kind::zero) return pa.kind == Kind::zero ? INDEFINITE : infinity(sign);
    if (pa.kind == Kind::zero) return zero(sign);
    normalise(pa);
    normalise(pb);
    // 64 quotient bits and two more, the rest as a sticky bit.
    const u128 n = u128{pa.sig} << 64;
    const u128 r = n % pb.sig;
    const u128 q = ((n / pb.sig) << 2) | ((r << 2) / pb.sig);
    const bool rest = ((r << 2) % pb.sig) != 0;
    return pack(sign, q | rest, pa.exp - pb.exp - 66);
}

namespace detail {

// The order of two values that are neither NaN nor refused: -1, 0, 1.
constexpr int order(Extended a, Extended b) {
    const Parts pa = unpack(a), pb = unpack(b);
    if (pa.kind == Kind::zero && pb.kind == Kind::zero) return 0;
    // A pseudo-denormal weighs as exponent 1.
    auto key = [](Extended x, const Parts& p) -> u128 {
        if (p.kind == Kind::zero) return 0;
        int e = x.sexp & MAX_EXP;
        if (e == 0 && (x.mant & TOP)) e = 1;
        return (u128(e) << 64) | x.mant;
    };
    const u128 ka = key(a, pa), kb = key(b, pb);
    const int sa = pa.kind == Kind::zero ? 0 : pa.sign ? -1 : 1;
    const int sb = pb.kind == Kind::zero ? 0 : pb.sign ? -1 : 1;
    if (sa != sb) return sa < sb ? -1 : 1;
    if (ka == kb) return 0;
    return (ka < kb) == (sa > 0) ? -1 : 1;
}

constexpr bool unordered(Extended a, Extended b) {
    const Kind ka = unpack(a).kind, kb = unpack(b).kind;
    return ka == Kind::nan || ka == Kind::invalid || kb == Kind::nan || kb == Kind::invalid;
}

}  // namespace detail

constexpr bool operator==(Extended a, Extended b) {
    return !detail::unordered(a, b) && detail::order(a, b) == 0;
}
constexpr bool operator<(Extended a, Extended b) {
    return !detail::unordered(a, b) && detail::order(a, b) < 0;
}
constexpr bool operator<=(Extended a, Extended b) {
    return !detail::unordered(a, b) && detail::order(a, b) <= 0;
}

}  // namespace real

// What the tests and the programs ask of it, as of the x87's long double.
template <>
struct std::numeric_limits<real::Extended> {
    using T = real::Extended;
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr T min() { return T::bits(1, std::uint64_t{1} << 63); }
    static constexpr T max() { return T::bits(0x7ffe, ~std::uint64_t{0}); }
    static constexpr T lowest() { return T::bits(0xfffe, ~std::uint64_t{0}); }
    static constexpr T epsilon() { return T::bits(0x3fff - 63, std::uint64_t{1} << 63); }
    static constexpr T infinity() { return T::bits(0x7fff, std::uint64_t{1} << 63); }
    static constexpr T quiet_NaN() { return T::bits(0x7fff, std::uint64_t{3} << 62); }
    static constexpr T denorm_min() { return T::bits(0, 1); }
};
