// The printf conversion %W.PLf of an extended real, digit for digit what
// glibc prints for the same long double: the exact binary value rounded to
// P places, a tie to the even digit.
#pragma once
#include <cstddef>

#include "shell/real/extended.h"

namespace real {

// Formats as snprintf would: at most size - 1 characters and a zero into
// out; returns the length the whole text has. In format, %W.PLf (W and P
// optional, P at most 19) takes the next value, %% is a percent sign; any
// other text stands as it is.
std::size_t format(char* out, std::size_t size, const char* format, const Extended* values,
                   std::size_t count);

}  // namespace real
