// What vardek.rem holds, in file order (201 bytes with the trailer).
#include "emitter/vardek.h"
#include "shell/resistors/tables.h"

namespace vardek {
namespace {

using shell::flag_field;
using shell::real_field;
using shell::within;

constexpr shell::SettingsField FIELDS[] = {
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

// Every index must lie in the table of its series; the lookup drops a
// fraction, so one is allowed. Other values are taken as stored.
bool usable() {
    const int last = shell::series_last(reihe);
    return within(ir1, 0, last) && within(ir2, 0, last) && within(irc, 0, last) &&
           within(ire, 0, last) && within(irp, 0, shell::TRIMMER_LAST);
}

}  // namespace

const shell::SettingsLayout settings = {.name = "vardek", .fields = FIELDS, .usable = usable};

}  // namespace vardek
