/*
 * Runs each operation twice, on Extended and on the x87's long double, and collects every mismatch
 * as text. Operands cross over as raw bytes, results are compared as bytes, truth values or
 * formatted strings, and the helpers append to one string. An empty string therefore means
 * agreement, and callers report or abort on anything else.
 */
#include "tests/real/differential.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "shell/real/decimal.h"
#include "shell/real/real.h"

namespace real_test {
namespace {

using real::Extended;

static_assert(shell::X87_LONG_DOUBLE, "the comparison needs the x87's long double");

// Going through the bytes hands the x87 the very same encoding, with no conversion that could
// round or normalise it.
long double hardware(const Extended& x) {
    std::uint8_t b[shell::REAL_BYTES];
    shell::to_bytes(x, b);
    long double v;
    shell::from_bytes(b, v);
    return v;
}

std::string hex(const std::uint8_t* b) {
    char s[24];
    // The highest byte is printed first, so 1.0 reads 3fff8000000000000000; 20 digits and the
    // terminator fit in s.
    for (int i = 0; i < 10; ++i) std::snprintf(s + 2 * i, 3, "%02x", b[9 - i]);
    return s;
}

std::string hex(const Extended& x) {
    std::uint8_t b[shell::REAL_BYTES];
    shell::to_bytes(x, b);
    return hex(b);
}

// The bits of the own result against the hardware's.
void same_bits(std::string& out, const char* what, const Extended& own, long double hw) {
    // Bytes tell more than == would: 0 and -0 count as different, and two NaNs match when their
    // bits do.
    std::uint8_t a[shell::REAL_BYTES], b[shell::REAL_BYTES];
    shell::to_bytes(own, a);
    shell::to_bytes(hw, b);
    if (std::memcmp(a, b, sizeof a) != 0)
        out += std::string(what) + ": " + hex(a) + " not " + hex(b) + "\n";
}

void same_truth(std::string& out, const char* what, bool own, bool hw) {
    if (own != hw) out += std::string(what) + (own ? ": true" : ": false") + "\n";
}

// Each format of the programs with x, and the two-value one with x and y.
void same_text(std::string& out, const Extended& x, const Extended& y) {
    const long double hx = hardware(x), hy = hardware(y);
    const Extended both[] = {x, y};
    for (std::size_t i = 0; i < FORMAT_COUNT; ++i) {
        char own[512], hw[512];
        // Only a format with two conversions contains "-%"; it decides how many values both sides
        // are given.
        const bool two = std::strstr(FORMATS[i], "-%") != nullptr;
        real::format(own, sizeof own, FORMATS[i], both, two ? 2 : 1);
        if (two)
            std::snprintf(hw, sizeof hw, FORMATS[i], hx, hy);
        else
            std::snprintf(hw, sizeof hw, FORMATS[i], hx);
        // snprintf cuts its text at 511 characters, so a longer number is compared on its
        // beginning only.
        if (std::strcmp(own, hw) != 0)
            out += std::string(FORMATS[i]) + " of " + hex(x) + ": \"" +
                   std::string(own).substr(0, 60) + "\" not \"" + std::string(hw).substr(0, 60) +
                   "\"\n";
    }
}

}  // namespace

// Beyond the programs' own, the forms the format accepts: no width, no
// precision, neither, and a width beyond the value's.
const char* const FORMATS[] = {
    "%2.0Lf",      "%3.0Lf",       "%4.0Lf µA",     "%2.1Lf V", "%2.2Lf", "%2.3Lf mA", "%3.3Lf",
    "%2.4Lf Kohm", "½Ub=%2.2Lf V", "%2.1Lf-%2.1Lf", "%.2Lf",    "%Lf",    "%12Lf"};
const std::size_t FORMAT_COUNT = std::size(FORMATS);

std::string differences(const Extended& a, const Extended& b) {
    std::string out;
    const long double ha = hardware(a), hb = hardware(b);
    same_bits(out, "+", a + b, ha + hb);
    same_bits(out, "-", a - b, ha - hb);
    same_bits(out, "*", a * b, ha * hb);
    same_bits(out, "/", a / b, ha / hb);
    same_bits(out, "negated", -a, -ha);
    same_truth(out, "==", a == b, ha == hb);
    same_truth(out, "!=", a != b, ha != hb);
    same_truth(out, "<", a < b, ha < hb);
    same_truth(out, "<=", a <= b, ha <= hb);
    same_truth(out, ">", a > b, ha > hb);
    same_truth(out, ">=", a >= b, ha >= hb);
    same_truth(out, "finite", shell::is_finite(a), shell::is_finite(ha));
    // Truncation, within the range where a cast is defined.
    if (ha >= 0 && ha < 0x1p63L && static_cast<std::uint64_t>(a) != static_cast<std::uint64_t>(ha))
        out += "cast\n";
    // Formatting of what arithmetic gives, between where the digits grow
    // long and where every format shows zero (formatted_differences takes
    // any size).
    auto printable = [](const Extended& x) {
        // The mask drops the sign. Exponents from -127 to 127 pass, so a finite value stays below
        // 2^128, at most 39 digits before the point; 0x7fff lets infinities and NaNs through.
        const int e = x.sexp & 0x7fff;
        return (e > 16383 - 128 && e < 16383 + 128) || e == 0x7fff;
    };
    for (const Extended& x : {a, a * b, a / b, a + b}) {
        // Adding 0.0 sends even the raw operand a through one operation before it is printed.
        // Where z falls outside the printable range, y stands in as the second value.
        const Extended y = x + 0.0, z = y / b + 0.0;
        if (printable(y)) same_text(out, y, printable(z) ? z : y);
    }
    if (!out.empty()) out = "a " + hex(a) + " b " + hex(b) + "\n" + out;
    return out;
}

std::string formatted_differences(const real::Extended& a, const real::Extended& b) {
    std::string out;
    // No printable filter here: both values are formatted as they stand, whatever their exponent.
    same_text(out, a, b);
    if (!out.empty()) out = "a " + hex(a) + " b " + hex(b) + "\n" + out;
    return out;
}

std::string double_differences(std::uint64_t bits) {
    double d;
    // Copying the bits reaches every double, subnormals, infinities and NaNs included.
    std::memcpy(&d, &bits, sizeof d);
    std::string out;
    same_bits(out, "from double", Extended(d), static_cast<long double>(d));
    return out;
}

std::string integer_differences(std::int64_t v) {
    std::string out;
    same_bits(out, "from integer", Extended(v), static_cast<long double>(v));
    // The same 64 bits are read again as unsigned, then cut to an int: -1 is tested as -1, as 2^64
    // - 1, which needs all 64 bits of the significand, and as -1 once more.
    same_bits(out, "from unsigned", Extended(static_cast<std::uint64_t>(v)),
              static_cast<long double>(static_cast<std::uint64_t>(v)));
    same_bits(out, "from int", Extended(static_cast<int>(v)),
              static_cast<long double>(static_cast<int>(v)));
    return out;
}

}  // namespace real_test
