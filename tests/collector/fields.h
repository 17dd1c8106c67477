// solmir's value fields, in the order Anzeige writes them.
#pragma once
#include "tests/support/fields.h"

namespace solmir_test {

enum Field { LABEL, GAIN, UB, UE, RE, IC, VER, UBE, UBASIS, IBASIS, R1, R2, IQ, IMP, OUT, FIELD_COUNT };
extern const testing_support::FieldSpec FIELDS[FIELD_COUNT];

}  // namespace solmir_test
