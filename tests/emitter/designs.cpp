// vardek's designs beyond the screen: the defaults, both series, each
// warning and every range limit, from the defaults by keys.
#include "emitter/vardek.h"
#include "shell/console/keys.h"
#include "tests/support/export.h"

namespace testing_support {

namespace scan = shell::scan;

// Each design is a list of keys played from the defaults, so a changed default moves every one of
// them. Six presses of 1, for instance, take R1 from index 61 (100 kOhm) to 67 (330 kOhm), and
// Alt+2 followed by 2 ends on the old R2 but leaves it marked as the given one. A resistor index
// moves one place per key and stops at 0, 85 (E12) or 169 (E24), so 400 presses run well past its
// end. The table is static because the returned span only points at it.
std::span<const Design> program_designs() {
    // holds: the transistor works in its active region, so that ngspice
    // with a huge current gain meets the rough model.
    // clang-format off
    static const Design DESIGNS[] = {
        {"defaults",                 {},                                 true},
        {"E24",                      typed("i"),                         true},
        {"trimmer 1 kOhm",           typed("pppp"),                      true},
        {"FEHLER Re 3.9 kOhm",       times(key('e'), 13),                true},
        {"gain limit Re 10 Ohm",     times(ext(scan::ALT_E), 18),        true},
        {"Iq zu klein R1 330 kOhm",  times(key('1'), 6),                 true},
        {"R2 given",                 Keys{ext(scan::ALT_2)} + key('2'), true},
        {"Uc by hand",               typed("j"),                         true},
        {"E24 R2 given Uc by hand",  typed("i") + ext(scan::ALT_2) + typed("jjj"), true},
        {"Ub highest",               times(key('b'), 400),               true},
        {"Ub lowest",                times(ext(scan::ALT_B), 400),       true},
        {"Ube highest",              times(key('u'), 400),               true},
        {"Ube lowest",               times(ext(scan::ALT_U), 400),       true},
        {"Ver highest",              times(key('v'), 400),               true},
        {"Ver lowest",               times(ext(scan::ALT_V), 400),       true},
        {"Rc highest",               times(key('c'), 400),               true},
        {"Rc lowest",                times(ext(scan::ALT_C), 400),       false},
        {"Re highest",               times(key('e'), 400),               false},
        {"Re lowest",                times(ext(scan::ALT_E), 400),       true},
        {"Rp highest",               times(key('p'), 400),               false},
        {"R1 highest",               times(key('1'), 400),               true},
        {"R1 lowest",                times(ext(scan::ALT_1), 400),       true},
        {"R2 highest",               times(key('2'), 400),               true},
        {"R2 lowest",                times(ext(scan::ALT_2), 400),       true},
        {"Uc highest",               times(key('j'), 400),               true},
        {"Uc lowest",                times(ext(scan::ALT_J), 400),       false},
        {"E24 highest",              typed("i") + times(key('c'), 400) + times(key('1'), 400), true},
    };
    // clang-format on
    return DESIGNS;
}

// Reads the operating point of whatever state the program is in at the call, so a design's keys
// must have been played before it.
Quiescent program_quiescent() {
    const vardek::Stage s = vardek::stage();
    // Filled by position: collector current, base voltage, emitter voltage.
    return {s.ic, s.UBasis, s.Ue};
}

}  // namespace testing_support
