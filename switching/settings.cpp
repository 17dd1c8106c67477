// What tigrun.rem holds, in file order (158 bytes with the trailer), each
// value within the range its keys keep it in.
#include "switching/limits.h"
#include "switching/tigrun.h"

namespace tigrun {
namespace {

using shell::real_field;

// clang-format off
constexpr shell::SettingsField FIELDS[] = {
    real_field(&Ub,  UB_RANGE),   //  0
    real_field(&irv, RV_RANGE),   // 10
    real_field(&Uv,  UV_RANGE),   // 20
    real_field(&Rc,  RC_RANGE),   // 30
    real_field(&Ver, VER_RANGE),  // 40
};
// clang-format on

}  // namespace

const shell::SettingsLayout settings = {.name = "tigrun", .fields = FIELDS};

}  // namespace tigrun
