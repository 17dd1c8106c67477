// vardek's value fields, in screen order: top to bottom, left to right.
#pragma once
#include "tests/support/fields.h"

namespace vardek_test {

enum Field {
    UB,
    GAIN,
    LIMIT,
    R1,
    IMP,
    RC,
    AUS,
    UC,
    IC,
    IQ,
    IBASIS,
    UBASIS,
    VER,
    UE,
    UBE,
    RE,
    R2,
    RP,
    LABEL,
    FIELD_COUNT
};
extern const testing_support::FieldSpec FIELDS[FIELD_COUNT];

}  // namespace vardek_test
