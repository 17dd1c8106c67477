// A printf-style call with reals: long doubles go to it as they are, the
// own type's values as the text of their exact digits, into the same
// 512-byte text the console formats into.
#pragma once
#include <cstddef>

#include "shell/real/real.h"
#if defined(__SIZEOF_INT128__)
#include "shell/real/decimal.h"
#endif

namespace shell {

using Printf = int (*)(const char* format, ...);

inline void print_reals(Printf out, const char* format, long double value) { out(format, value); }
inline void print_reals(Printf out, const char* format, long double first, long double second) {
    out(format, first, second);
}

#if defined(__SIZEOF_INT128__)
inline void print_text(Printf out, const char* format, const real::Extended* values,
                       std::size_t count) {
    char text[512];
    real::format(text, sizeof text, format, values, count);
    out("%s", text);
}
inline void print_reals(Printf out, const char* format, real::Extended value) {
    print_text(out, format, &value, 1);
}
inline void print_reals(Printf out, const char* format, real::Extended first,
                        real::Extended second) {
    const real::Extended values[] = {first, second};
    print_text(out, format, values, 2);
}
#endif

}  // namespace shell
