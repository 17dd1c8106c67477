// solmir's designs beyond the screen: the defaults, both series, both
// emitter resistors, each warning and every range limit, from the
// defaults by keys.
#include "collector/solmir.h"
#include "shell/console/keys.h"
#include "tests/support/export.h"

namespace testing_support {

namespace scan = shell::scan;

std::span<const Design> program_designs() {
    // holds: the emitter sits at half the supply (the current's own
    // assumption) and the transistor conducts, so that ngspice with a huge
    // current gain meets the rough model.
    // clang-format off
    static const Design DESIGNS[] = {
        {"defaults",                 {},                                 true},
        {"E24",                      typed("i"),                         true},
        {"trimmer",                  typed("p"),                         true},
        {"R1 270 kOhm",              typed("1"),                         true},
        {"Iq zu klein R1 330 kOhm",  typed("11"),                        true},
        {"R2 given",                 typed("2") + ext(scan::ALT_2),      true},
        {"Ue by hand",               typed("jjjjj"),                     false},
        {"Ub highest",               times(key('b'), 1000),              true},
        {"Ub lowest",                times(ext(scan::ALT_B), 1000),      true},
        {"Ube highest",              times(key('u'), 400),               true},
        {"Ube lowest",               times(ext(scan::ALT_U), 400),       true},
        {"Ver highest",              times(key('v'), 400),               true},
        {"Ver lowest",               times(ext(scan::ALT_V), 400),       true},
        {"Re highest",               times(key('e'), 400),               true},
        {"Re lowest",                times(ext(scan::ALT_E), 400),       false},
        {"trimmer highest",          times(key('p'), 400),               true},
        {"trimmer lowest",           times(ext(scan::ALT_P), 400),       false},
        {"R1 highest",               times(key('1'), 400),               true},
        {"R1 lowest",                times(ext(scan::ALT_1), 400),       true},
        {"R2 highest",               times(key('2'), 400),               true},
        {"R2 lowest",                times(ext(scan::ALT_2), 400),       true},
        {"Ue highest",               times(key('j'), 400),               false},
        {"Ue lowest",                times(ext(scan::ALT_J), 400),       false},
        {"E24 highest",              typed("i") + times(key('1'), 400),  true},
    };
    // clang-format on
    return DESIGNS;
}

Quiescent program_quiescent() {
    const solmir::Stage s = solmir::stage();
    return {s.ic, s.UBasis, solmir::Ue};
}

}  // namespace testing_support
