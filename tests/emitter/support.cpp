/*
 * Carries vardek's inputs between the program's variables and a State, and supplies hand-written
 * expectations to compare with them. A test can load a State, let the program work on it, capture
 * what it left and check that field by field with same_bits. The defaults and the file layout are
 * spelled out here instead of being taken from the program's own code, so the two can disagree.
 */
#include "tests/emitter/support.h"

#include <string_view>

#include "emitter/vardek.h"
#include "tests/support/checks.h"
#include "shell/real/real.h"

namespace vardek_test {

State capture() {
    using namespace vardek;
    // The braces fill State by position, so this order must match its declaration; two swapped
    // Reals would still compile.
    return {Ub, Uc, Ube, Ver, ir1, ir2, irc, ire, irp, reihe, w_anz, w_anzj};
}

void load(const State& s) {
    using namespace vardek;
    Ub = s.Ub;
    Uc = s.Uc;
    Ube = s.Ube;
    Ver = s.Ver;
    ir1 = s.ir1;
    ir2 = s.ir2;
    irc = s.irc;
    ire = s.ire;
    irp = s.irp;
    reihe = s.reihe;
    w_anz = s.w_anz;
    w_anzj = s.w_anzj;
}

State defaults_state() {
    State s{};
    s.Ub = 5;
    s.Uc = 2.5;
    s.Ube = 0.6;
    s.Ver = 400;
    s.ir1 = 61;
    s.ir2 = 52;
    s.irc = 45;
    s.ire = 31;
    s.irp = 0;
    s.reihe = 1;
    s.w_anz = 2;
    s.w_anzj = 1;
    return s;
}

::testing::AssertionResult same_bits(const State& e, const State& a) {
    static constexpr RealField<State> reals[] = {
        {"Ub", &State::Ub},   {"Uc", &State::Uc},   {"Ube", &State::Ube},
        {"Ver", &State::Ver}, {"ir1", &State::ir1}, {"ir2", &State::ir2},
        {"irc", &State::irc}, {"ire", &State::ire}, {"irp", &State::irp},
    };
    static constexpr FlagField<State> flags[] = {
        {"reihe", &State::reihe}, {"w_anz", &State::w_anz}, {"w_anzj", &State::w_anzj}};
    return same_fields<State>(e, a, reals, flags);
}

const char* const DEFAULT_FIELDS[FIELD_COUNT] = {
    "5.0 V",       "14.2",         "",           "100.0000 Kohm", "13.9 Kohm",
    "4.7000 Kohm", "==> Rc",       "½Ub=2.50 V", "0.532 mA",      "42.245 µA",
    "1.330 µA",    "0.776 V",      "400",        "0.176 V",       "0.60 V",
    "0.3300 Kohm", "18.3581 Kohm", "0.000 Kohm", "E12",
};

std::vector<std::uint8_t> image_of(const State& s) {
    std::vector<std::uint8_t> out;
    auto real = [&](Real v) {
        auto b = bytes_of(v);
        out.insert(out.end(), b.begin(), b.end());
    };
    // File order, not State order: Ub, ir1 and ir2 come before the three flag bytes, the other six
    // values after them. Nine values of 10 bytes and three flags put the trailer at offset 93.
    real(s.Ub);
    real(s.ir1);
    real(s.ir2);
    out.push_back(s.w_anz);
    out.push_back(s.reihe);
    out.push_back(s.w_anzj);
    real(s.Uc);
    real(s.irc);
    real(s.ire);
    real(s.irp);
    real(s.Ver);
    real(s.Ube);
    const std::string_view t = testing_support::SETTINGS_TRAILER;
    out.insert(out.end(), t.begin(), t.end());
    return out;
}

}  // namespace vardek_test
