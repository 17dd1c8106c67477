// What solmir.rem holds, in file order (192 bytes with the trailer).
#include "collector/solmir.h"
#include "shell/resistors/tables.h"

namespace solmir {
namespace {

using shell::flag_field;
using shell::real_field;
using shell::within;

constexpr shell::SettingsField FIELDS[] = {
    real_field(&Ub),      //  0
    real_field(&Ue),      // 10
    real_field(&ir1),     // 20
    real_field(&ir2),     // 30
    flag_field(&w_anzr),  // 40
    flag_field(&w_anze),  // 41
    flag_field(&w_anzj),  // 42
    real_field(&ire),     // 43
    real_field(&irp),     // 53
    real_field(&Ver),     // 63
    real_field(&Ube),     // 73
    flag_field(&reihe),   // 83
};

// Every index must lie in the table of its series; the lookup drops a
// fraction, so one is allowed. Other values are taken as stored.
bool usable() {
    const int last = shell::series_last(reihe);
    return within(ir1, 0, last) && within(ir2, 0, last) && within(ire, 0, last) &&
           within(irp, 0, shell::TRIMMER_LAST);
}

}  // namespace

const shell::SettingsLayout settings = {.name = "solmir", .fields = FIELDS, .usable = usable};

}  // namespace solmir
