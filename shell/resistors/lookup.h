// Looking a series index up in a table of ohms.
#pragma once
#include <cstddef>
#include "shell/real/real.h"

namespace shell {

// The lookup behind wert12, wert24 and potiwert, as tables.h describes it;
// the nearest end is never a read past the table.
template <std::size_t N>
Real lookup(const Real (&table)[N], Real i) {
    if (!(i >= 0)) return table[0];
    if (i >= N) return table[N - 1];
    return table[static_cast<std::size_t>(i)];
}

}  // namespace shell
