// tigrun's value fields, in screen order: top to bottom, left to right.
#pragma once
#include "tests/support/fields.h"

namespace tigrun_test {

enum Field { UB, IC, RC, IBASIS, UB_EIN, UEIN, VER, RV, M, FIELD_COUNT };
extern const testing_support::FieldSpec FIELDS[FIELD_COUNT];

}  // namespace tigrun_test
