// solmir's state stays sound whatever the file and the keys.
#include <cmath>

#include "collector/state.h"
#include "shell/tables.h"
#include "tests/fuzz/program_driver.h"

namespace {
bool flag(std::uint8_t f) { return f == 1 || f == 2; }
// A NaN fails both comparisons and so is rejected; a fraction such as 3.7 passes.
bool index_in(long double i, int last) { return i >= 0 && i <= last; }
}  // namespace

bool fuzzing::invariants_hold() {
    using namespace solmir;
    // A reihe other than 2 picks the E12 limit, but flag(reihe) below still turns down anything
    // except 1 and 2.
    const int last = reihe == 2 ? shell::E24_LAST : shell::E12_LAST;
    return flag(reihe) && flag(w_anzj) && flag(w_anze) && flag(w_anzr) && index_in(ir1, last) &&
           index_in(ir2, last) && index_in(ire, last) && index_in(irp, shell::TRIMMER_LAST) &&
           std::isfinite(Ub) && std::isfinite(Ue) && std::isfinite(Ube) && std::isfinite(Ver);
}
