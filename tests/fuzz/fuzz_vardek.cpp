// vardek's state stays sound whatever the file and the keys.
#include <cmath>

#include "emitter/state.h"
#include "shell/tables.h"
#include "tests/fuzz/program_driver.h"

namespace {
bool flag(std::uint8_t f) { return f == 1 || f == 2; }
bool index_in(long double i, int last) { return i >= 0 && i <= last; }
}  // namespace

bool fuzzing::invariants_hold() {
    using namespace vardek;
    const int last = reihe == 2 ? shell::E24_LAST : shell::E12_LAST;
    return flag(reihe) && flag(w_anz) && flag(w_anzj) && index_in(ir1, last) &&
           index_in(ir2, last) && index_in(irc, last) && index_in(ire, last) &&
           index_in(irp, shell::TRIMMER_LAST) && std::isfinite(Ub) && std::isfinite(Uc) &&
           std::isfinite(Ube) && std::isfinite(Ver);
}
