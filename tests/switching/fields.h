// tigrun's value fields, in the order Anzeige writes them.
#pragma once
#include "tests/support/fields.h"

namespace tigrun_test {

enum Field { UB, UB_EIN, UEIN, VER, RV, RC, IBASIS, IC, M, FIELD_COUNT };
extern const testing_support::FieldSpec FIELDS[FIELD_COUNT];

}  // namespace tigrun_test
