// What the settings file keeps, in file order (201 bytes with the trailer).
#include "emitter/vardek.h"
#include "shell/tables.h"

namespace vardek {
namespace {

using shell::flag_field;
using shell::real_field;

constexpr shell::SettingsField felder[] = {
    real_field(&Ub),      //  0
    real_field(&ir1),     // 10
    real_field(&ir2),     // 20
    flag_field(&w_anz),   // 30
    flag_field(&reihe),   // 31
    flag_field(&w_anzj),  // 32
    real_field(&Uc),      // 33
    real_field(&irc),     // 43
    real_field(&ire),     // 53
    real_field(&irp),     // 63
    real_field(&Ver),     // 73
    real_field(&Ube),     // 83
};

bool im_bereich(long double index, int last) { return index >= 0 && index <= last; }

}  // namespace

// Every index must lie in the table of its series; the lookup drops a
// fraction, so one is allowed. Other values are taken as stored.
bool usable() {
    const int last = shell::series_last(reihe);
    return im_bereich(ir1, last) && im_bereich(ir2, last) && im_bereich(irc, last) &&
           im_bereich(ire, last) && im_bereich(irp, shell::TRIMMER_LAST);
}

const shell::SettingsLayout einstellungen{"vardek", felder, sizeof felder / sizeof felder[0],
                                          usable};

}  // namespace vardek
