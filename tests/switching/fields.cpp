/*
 * Lists where each value of the schematic stands and in what colour. The rows keep the order of
 * enum Field, so RC picks the third one. Each box gives column and row of its first and last cell:
 * "+Ub=" fills columns 42 to 45, so its value starts at 46.
 */
#include "tests/switching/fields.h"

namespace tigrun_test {

// clang-format off
const testing_support::FieldSpec FIELDS[FIELD_COUNT] = {
    {"+Ub=",             {46, 3, 53, 3},   shell::GREEN},
    {"Ic",               {18, 6, 30, 6},   shell::RED},
    {"Rc=",              {37, 6, 51, 6},   shell::BROWN},
    {"I Basis",          {16, 9, 30, 9},   shell::RED},
    {"ein=Ub=",          {49, 9, 56, 9},   shell::GREEN},
    {"Uein=",            {6, 13, 13, 13},  shell::GREEN},
    {"genau gemessen =", {58, 14, 65, 14}, shell::BLUE},
    {"Rv=",              {16, 15, 30, 15}, shell::BROWN},
    {"m ==>",            {8, 20, 15, 20},  shell::LIGHTRED},
};
// clang-format on

}  // namespace tigrun_test

std::span<const testing_support::FieldSpec> testing_support::program_fields() {
    return tigrun_test::FIELDS;
}
