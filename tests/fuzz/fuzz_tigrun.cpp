// tigrun's inputs stay inside the ranges its keys keep, whatever the file.
#include "switching/tigrun.h"
#include "tests/fuzz/program_driver.h"

namespace {
bool in(long double v, long double lo, long double hi) { return v >= lo && v <= hi; }
}  // namespace

bool fuzzing::invariants_hold() {
    using namespace tigrun;
    return in(Ub, 0.8, 100) && in(Uv, 0.9, 100) && in(irv, 0, 169) && in(Rc, 1, 1000000) &&
           in(Ver, 10, 100000);
}
