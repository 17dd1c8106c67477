/*
 * Lets a test treat solmir's inputs as one value: load writes a State into the program's
 * variables, keys act on them, and capture copies them back for same_bits to compare. A new input
 * must be added to State, capture, load and a table in same_bits; without its table row a
 * difference would pass unnoticed.
 */
#include "tests/collector/support.h"

namespace solmir_test {

State capture() {
    using namespace solmir;
    // The values fill State by position, so they must keep its declaration order; two swapped
    // Reals would still compile.
    return {Ub,    Ue,    Ube,   Ver,   ir1,    ir2,    ire,   irp,
            h_ir1, h_ir2, h_ire, reihe, w_anzj, w_anze, w_anzr};
}

void load(const State& s) {
    using namespace solmir;
    Ub = s.Ub;
    Ue = s.Ue;
    Ube = s.Ube;
    Ver = s.Ver;
    ir1 = s.ir1;
    ir2 = s.ir2;
    ire = s.ire;
    irp = s.irp;
    h_ir1 = s.h_ir1;
    h_ir2 = s.h_ir2;
    h_ire = s.h_ire;
    reihe = s.reihe;
    w_anzj = s.w_anzj;
    w_anze = s.w_anze;
    w_anzr = s.w_anzr;
}

State defaults_state() {
    // The empty braces zero the scratch values h_ir1, h_ir2 and h_ire, which same_bits compares
    // too.
    State s{};
    s.Ub = 5;
    s.Ue = 2.5;
    s.Ube = 0.6;
    s.Ver = 400;
    // A table index, not ohms: 65 shows as 220 kOhm.
    s.ir1 = 65;
    s.ir2 = 68;
    s.ire = 49;
    s.irp = 7;
    s.reihe = 1;
    s.w_anzj = 1;
    s.w_anze = 2;
    s.w_anzr = 2;
    return s;
}

::testing::AssertionResult same_bits(const State& e, const State& a) {
    static constexpr RealField<State> reals[] = {
        {"Ub", &State::Ub},       {"Ue", &State::Ue},       {"Ube", &State::Ube},
        {"Ver", &State::Ver},     {"ir1", &State::ir1},     {"ir2", &State::ir2},
        {"ire", &State::ire},     {"irp", &State::irp},     {"h_ir1", &State::h_ir1},
        {"h_ir2", &State::h_ir2}, {"h_ire", &State::h_ire},
    };
    static constexpr FlagField<State> flags[] = {{"reihe", &State::reihe},
                                                 {"w_anzj", &State::w_anzj},
                                                 {"w_anze", &State::w_anze},
                                                 {"w_anzr", &State::w_anzr}};
    return same_fields<State>(e, a, reals, flags);
}

// In the order of FIELDS.
const char* const DEFAULT_FIELDS[FIELD_COUNT] = {
    "5.0 V",    "immer 1",  "220.0000 Kohm", "134.1 Kohm",   "==> Re",
    "0.250 mA", "8.636 µA", "0.625 µA",      "3.100 V",      "½Ub=2.50 V",
    "400",      "0.60 V",   "358.9474 Kohm", "10.0000 Kohm", "E12",
};

}  // namespace solmir_test
