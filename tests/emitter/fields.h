// vardek's value fields, in the order Anzeige writes them.
#pragma once
#include "tests/support/fields.h"

namespace vardek_test {

enum Field {
    LABEL, UB, UC, RC, RE, RP, IC, VER, GAIN, LIMIT, UE, UBE, UBASIS, IBASIS,
    R1, R2, IQ, IMP, AUS, FIELD_COUNT
};
extern const testing_support::FieldSpec FIELDS[FIELD_COUNT];

}  // namespace vardek_test
