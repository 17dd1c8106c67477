// What vardek.rem holds, in file order (201 bytes with the trailer), each
// value within what its keys can make of it: an index within the table of
// the series stored, Uc at least 1/2 V below Ub.
#include "emitter/limits.h"
#include "emitter/vardek.h"

namespace vardek {
namespace {

using shell::flag_field;
using shell::real_field;

// clang-format off
constexpr shell::SettingsField FIELDS[] = {
    real_field(&Ub,  UB_RANGE),                  //  0
    real_field(&ir1, shell::ANY_SERIES_RANGE, index_range),  // 10
    real_field(&ir2, shell::ANY_SERIES_RANGE, index_range),  // 20
    flag_field(&w_anz),                          // 30
    flag_field(&reihe),                          // 31
    flag_field(&w_anzj),                         // 32
    real_field(&Uc,  UC_RANGE, uc_range),        // 33
    real_field(&irc, shell::ANY_SERIES_RANGE, index_range),  // 43
    real_field(&ire, shell::ANY_SERIES_RANGE, index_range),  // 53
    real_field(&irp, shell::TRIMMER_RANGE),             // 63
    real_field(&Ver, VER_RANGE),                 // 73
    real_field(&Ube, UBE_RANGE),                 // 83
};
// clang-format on

}  // namespace

const shell::SettingsLayout settings = {.name = "vardek", .fields = FIELDS};

}  // namespace vardek
