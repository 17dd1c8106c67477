// solmir's value fields, in screen order: top to bottom, left to right.
#pragma once
#include "tests/support/fields.h"

namespace solmir_test {

enum Field {
    UB,
    GAIN,
    R1,
    IMP,
    OUT,
    IC,
    IQ,
    IBASIS,
    UBASIS,
    UE,
    VER,
    UBE,
    R2,
    RE,
    LABEL,
    FIELD_COUNT
};
extern const testing_support::FieldSpec FIELDS[FIELD_COUNT];

}  // namespace solmir_test
