// tigrun's inputs stay inside the ranges its keys keep, whatever the file.
#include "switching/tigrun.h"
#include "tests/fuzz/program_driver.h"

bool fuzzing::invariants_hold() {
    using namespace tigrun;
    using fuzzing::within;
    return within(Ub, 0.8, 100) && within(Uv, 0.9, 100) && within(irv, 0, 169) &&
           within(Rc, 1, 1000000) && within(Ver, 10, 100000);
}
