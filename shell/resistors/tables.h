// Preferred resistor values. A resistor is held as its position in a table
// (the series index, a whole number in an 80-bit real), so every value
// shown is one that can be bought.
#pragma once
#include "shell/real/real.h"

namespace shell {

constexpr int E12_LAST = 85;      // 10 MOhm
constexpr int E24_LAST = 169;     // 10 MOhm
constexpr int TRIMMER_LAST = 10;  // 100 kOhm

}  // namespace shell

// Ohms at series index i. The fraction of i is dropped; an index outside
// the table (only a damaged settings file holds one) gives the nearest end.
Real wert12(Real i);
Real wert24(Real i);
Real potiwert(Real i);
