// The own 80-bit type against the hardware's long double, where that is the
// x87's: every operation, comparison, conversion and the programs' formats.
#pragma once
#include <cstdint>
#include <string>

#include "shell/real/extended.h"

namespace real_test {

// The programs' value formats, the two-value one included.
extern const char* const FORMATS[];
extern const std::size_t FORMAT_COUNT;

// What differs between the two for the operands a and b; "" when nothing.
std::string differences(const real::Extended& a, const real::Extended& b);
// The formats alone, for values of any size (a whole part of up to 4933 digits).
std::string formatted_differences(const real::Extended& a, const real::Extended& b);
// The same for the widening of the double with these bits, and of an integer.
std::string double_differences(std::uint64_t bits);
std::string integer_differences(std::int64_t v);

}  // namespace real_test
