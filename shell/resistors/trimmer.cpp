/*
 * Turns a trimmer index into ohms: 3.7 reads entry 3, 500; NaN gives 0.0001.
 */
#include "shell/resistors/lookup.h"
#include "shell/resistors/tables.h"
#include "shell/real/real.h"

namespace {

constexpr Real trimmer[] = {
    0.0001, 100, 250, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000,
};

}  // namespace

Real potiwert(Real i) { return shell::lookup(trimmer, i); }
