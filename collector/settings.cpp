#include "collector/solmir.h"
#include "collector/state.h"
#include "shell/tables.h"

namespace solmir {
namespace {

using shell::flag_field;
using shell::real_field;

// File order; reihe comes last.
constexpr shell::SettingsField FIELDS[] = {
    real_field(&Ub),         //  0
    real_field(&Ue),         // 10
    real_field(&ir1),        // 20
    real_field(&ir2),        // 30
    flag_field(&w_anzr),     // 40
    flag_field(&w_anze),     // 41
    flag_field(&w_anzj),     // 42
    real_field(&ire),        // 43
    real_field(&irp),        // 53
    real_field(&Ver),        // 63
    real_field(&Ube),        // 73
    flag_field(&reihe),      // 83
};

bool within(long double index, long double last) { return index >= 0 && index <= last; }

// Every index inside the table it is looked up in.
bool usable() {
    const long double last = shell::series_last(reihe);
    return within(ir1, last) && within(ir2, last) && within(ire, last) &&
           within(irp, shell::TRIMMER_LAST);
}

}  // namespace

const shell::SettingsLayout settings = {
    "solmir", FIELDS, sizeof FIELDS / sizeof FIELDS[0], usable};

}  // namespace solmir
