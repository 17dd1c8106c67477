/*
 * Copies the program's global inputs into a State and back, so tests can set them and compare
 * snapshots.
 */
#include "tests/switching/support.h"

namespace tigrun_test {

State capture() {
    using namespace tigrun;
    // Filled by position: all five members are Real, so a swapped pair would still compile.
    return {Ub, Uv, irv, Rc, Ver};
}

void load(const State& s) {
    using namespace tigrun;
    Ub = s.Ub;
    Uv = s.Uv;
    irv = s.irv;
    Rc = s.Rc;
    Ver = s.Ver;
}

State defaults_state() { return {5.0, 2.0, 73, 1000, 400}; }

::testing::AssertionResult same_bits(const State& e, const State& a) {
    // A State field missing from this table would go uncompared.
    static constexpr RealField<State> reals[] = {
        {"Ub", &State::Ub}, {"Uv", &State::Uv},   {"irv", &State::irv},
        {"Rc", &State::Rc}, {"Ver", &State::Ver},
    };
    return same_fields<State>(e, a, reals, {});
}

// In the order of FIELDS.
const char* const DEFAULT_FIELDS[FIELD_COUNT] = {
    "5.0 V", "4.800 mA", "1.000 Kohm", "1400 µA", "5.0 V", "2.0 V", "400", "1.000 Kohm", "116.667",
};

}  // namespace tigrun_test
