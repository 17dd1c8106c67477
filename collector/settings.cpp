// What solmir.rem holds, in file order (192 bytes with the trailer), each
// value within what its keys can make of it: an index within the table of
// the series stored; Ub and Ue as far as hand-set mode takes them (Ue on
// its own: Alt+J from half the supply leaves it above Ub - Ube - 1/2 V).
#include "collector/limits.h"
#include "collector/solmir.h"

namespace solmir {
namespace {

using shell::flag_field;
using shell::real_field;

// clang-format off
constexpr shell::SettingsField FIELDS[] = {
    real_field(&Ub,  UB_REACH),                  //  0
    real_field(&Ue,  UE_REACH),                  // 10
    real_field(&ir1, shell::ANY_SERIES_RANGE, index_range),  // 20
    real_field(&ir2, shell::ANY_SERIES_RANGE, index_range),  // 30
    flag_field(&w_anzr),                         // 40
    flag_field(&w_anze),                         // 41
    flag_field(&w_anzj),                         // 42
    real_field(&ire, shell::ANY_SERIES_RANGE, index_range),  // 43
    real_field(&irp, shell::TRIMMER_RANGE),             // 53
    real_field(&Ver, VER_RANGE),                 // 63
    real_field(&Ube, UBE_RANGE),                 // 73
    flag_field(&reihe),                          // 83
};
// clang-format on

}  // namespace

const shell::SettingsLayout settings = {.name = "solmir", .fields = FIELDS};

}  // namespace solmir
