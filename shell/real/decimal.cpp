/*
 * Turns 80-bit extended values into decimal text with integer arithmetic alone, so the one
 * rounding is that to the last decimal place. format walks the format string and hands each
 * conversion to put_fixed, which unpacks the value, lets scaled_digits write it times 10^precision
 * as one integer, and sets the point between those digits. Digits collects from the last digit to
 * the first; Out takes the finished text in reading order. Both live for one call, so nothing
 * carries over between calls.
 */
#include "shell/real/decimal.h"

#include <cstdint>

namespace real {
namespace {

// Enough for the largest finite value in %.19Lf: 4933 integer digits.
constexpr std::size_t DIGITS_MAX = 4960;
// 2^16320 * 10^19 needs 16448 bits.
constexpr std::size_t LIMBS = 16512 / 32;

// The text built back to front; what is written, front to back.
struct Digits {
    char buf[DIGITS_MAX];
    std::size_t start = DIGITS_MAX;
    void put(char c) { buf[--start] = c; }
    const char* begin() const { return buf + start; }
    std::size_t size() const { return DIGITS_MAX - start; }
};

// Characters that do not fit are dropped but still counted, with one place held back for the zero:
// with size 4, five characters store three and leave length at 5.
struct Out {
    char* out;
    std::size_t size;
    std::size_t length = 0;
    void put(char c) {
        if (length + 1 < size) out[length] = c;
        ++length;
    }
    void put(const char* s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) put(s[i]);
    }
};

void put_u128(Digits& d, u128 v) {
    // The test comes last so that zero still gives one digit.
    do {
        d.put(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v);
}

// n * 2^shift, n below 2^128, for large shifts: base 10^9 chunks from a
// little-endian array of 32-bit limbs.
void put_big(Digits& d, u128 n, int shift) {
    std::uint32_t limb[LIMBS] = {};
    const std::size_t word = static_cast<std::size_t>(shift / 32);
    const int bit = shift % 32;
    for (std::size_t i = 0; i < 4; ++i) limb[word + i] = static_cast<std::uint32_t>(n >> (32 * i));
    // Runs from the top limb down because each limb takes bits from the one below, which must
    // still be unshifted. With bit 0 the right shift would be by 32, which is undefined.
    if (bit) {
        for (std::size_t i = word + 4; i > word; --i)
            limb[i] = (limb[i] << bit) | (limb[i - 1] >> (32 - bit));
        limb[word] <<= bit;
    }
    std::size_t used = word + 5;
    while (used > 0 && limb[used - 1] == 0) --used;
    while (used > 0) {
        std::uint64_t rem = 0;
        // Long division by 10^9 in place: rem stays below 10^9, so each quotient fits its limb,
        // and the final rem holds the lowest nine digits.
        for (std::size_t i = used; i-- > 0;) {
            const std::uint64_t cur = (rem << 32) | limb[i];
            limb[i] = static_cast<std::uint32_t>(cur / 1000000000);
            rem = cur % 1000000000;
        }
        while (used > 0 && limb[used - 1] == 0) --used;
        // Nine digits a chunk, the leading one without its leading zeros.
        for (int k = 0; k < 9 && (used > 0 || rem != 0 || k == 0); ++k) {
            d.put(static_cast<char>('0' + rem % 10));
            rem /= 10;
        }
    }
}

constexpr u128 pow10(int p) {
    u128 v = 1;
    for (int i = 0; i < p; ++i) v *= 10;
    return v;
}

// The digits of |x| * 10^precision rounded to an integer, at least
// precision + 1 of them.
void scaled_digits(Digits& d, const detail::Parts& p, int precision) {
    // Both factors are below 2^64, 10^19 included, so the product fits; format lets no precision
    // above 19 through.
    const u128 n = u128{p.kind == detail::Kind::zero ? 0 : p.sig} * pow10(precision);
    const std::size_t before = d.size();
    if (n != 0 && p.exp > 0) {
        if (p.exp + detail::top_bit(n) < 127)
            put_u128(d, n << p.exp);
        else
            put_big(d, n, p.exp);
    } else {
        u128 q = n;
        if (n != 0 && p.exp < 0) {
            const int shift = -p.exp;
            const u128 rest = shift >= 128 ? n : n & ((u128{1} << shift) - 1);
            q = shift >= 128 ? 0 : n >> shift;
            // Past 128 the value is under half a unit and q stays 0. At precision 0, 2.5 is a tie
            // and keeps the even 2, while 3.5 becomes 4.
            if (shift <= 128) {
                const u128 half = u128{1} << (shift - 1);
                if (rest > half || (rest == half && (q & 1))) ++q;
            }
        }
        put_u128(d, q);
    }
    while (d.size() - before < static_cast<std::size_t>(precision) + 1) d.put('0');
}

void put_fixed(Out& o, Extended x, int width, int precision) {
    const detail::Parts p = detail::unpack(x);
    Digits d;
    const bool numeric = p.kind == detail::Kind::finite || p.kind == detail::Kind::zero;
    if (numeric) {
        scaled_digits(d, p, precision);
    } else {
        // Spelled backwards because Digits prepends; refused encodings also print as nan.
        const char* word = p.kind == detail::Kind::inf ? "fni" : "nan";
        for (int i = 0; i < 3; ++i) d.put(word[i]);
    }
    const std::size_t n = d.size();
    const std::size_t places = numeric ? static_cast<std::size_t>(precision) : 0;
    const std::size_t length = n + (places > 0) + p.sign;
    for (std::size_t i = length; i < static_cast<std::size_t>(width); ++i) o.put(' ');
    if (p.sign) o.put('-');
    // At precision 2, 0.05 arrives as the digits 005 and splits into 0 and 05.
    o.put(d.begin(), n - places);
    if (places == 0) return;
    o.put('.');
    o.put(d.begin() + n - places, places);
}

// A decimal number at s, advanced past it; -1 when there is none.
int number(const char*& s) {
    if (*s < '0' || *s > '9') return -1;
    int v = 0;
    while (*s >= '0' && *s <= '9') {
        // Further digits are skipped once v reaches 10000, so a long number cannot overflow.
        if (v < 10000) v = v * 10 + (*s - '0');
        ++s;
    }
    return v;
}

}  // namespace

std::size_t format(char* out, std::size_t size, const char* format, const Extended* values,
                   std::size_t count) {
    Out o{out, size};
    std::size_t next = 0;
    for (const char* s = format; *s;) {
        if (s[0] == '%' && s[1] == '%') {
            o.put('%');
            s += 2;
            continue;
        }
        if (s[0] == '%') {
            const char* c = s + 1;
            // No width means no padding, as with printf.
            int width = number(c);
            if (width < 0) width = 0;
            int precision = 6;
            if (*c == '.') {
                ++c;
                precision = number(c);
                if (precision < 0) precision = 0;
            }
            // On a mismatch, or with no value left, s has not moved, so the percent sign and what
            // follows are copied as text.
            if (c[0] == 'L' && c[1] == 'f' && precision <= 19 && next < count) {
                put_fixed(o, values[next++], width, precision);
                s = c + 2;
                continue;
            }
        }
        o.put(*s++);
    }
    if (size) out[o.length < size ? o.length : size - 1] = '\0';
    return o.length;
}

}  // namespace real
