// vardek's state stays sound whatever the file and the keys.
#include <cmath>

#include "emitter/limits.h"
#include "emitter/state.h"
#include "shell/resistors/tables.h"
#include "tests/fuzz/program_driver.h"

bool fuzzing::invariants_hold() {
    using namespace vardek;
    using fuzzing::flag;
    using fuzzing::stored;
    using fuzzing::within;
    // The same index can be sound in one series and not in the other: 100 passes with reihe 2,
    // whose last is 169, but not with 1, whose last is 85.
    const int last = reihe == 2 ? shell::E24_LAST : shell::E12_LAST;
    // irp has its own limit, whatever the series.
    return flag(reihe) && flag(w_anz) && flag(w_anzj) && within(ir1, 0, last) &&
           within(ir2, 0, last) && within(irc, 0, last) && within(ire, 0, last) &&
           within(irp, 0, shell::TRIMMER_LAST) && stored(Ub, UB_RANGE) && stored(Uc, UC_RANGE) &&
           stored(Ube, UBE_RANGE) && stored(Ver, VER_RANGE);
}
