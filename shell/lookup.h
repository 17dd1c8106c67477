// Looking a series index up in a table of ohms.
#pragma once
#include <cstddef>

namespace shell {

// The fraction of i is dropped. Only a damaged settings file can bring an
// index outside the table; it then gets the nearest end, never a read past it.
template <std::size_t N>
long double lookup(const long double (&table)[N], long double i) {
    if (!(i >= 0)) return table[0];
    if (i >= N) return table[N - 1];
    return table[static_cast<std::size_t>(i)];
}

}  // namespace shell
