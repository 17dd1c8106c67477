#include "tests/switching/support.h"

namespace tigrun_test {

State capture() {
    using namespace tigrun;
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
    static constexpr RealField<State> reals[] = {
        {"Ub", &State::Ub}, {"Uv", &State::Uv},   {"irv", &State::irv},
        {"Rc", &State::Rc}, {"Ver", &State::Ver},
    };
    return same_fields<State>(e, a, reals, {});
}

}  // namespace tigrun_test
