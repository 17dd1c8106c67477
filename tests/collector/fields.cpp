#include "tests/collector/fields.h"

namespace solmir_test {

constexpr int GREEN = shell::GREEN, RED = shell::RED, BROWN = shell::BROWN, BLUE = shell::BLUE;

// clang-format off
const testing_support::FieldSpec FIELDS[FIELD_COUNT] = {
    {"Jetzt:",             {66, 25, 73, 25}, BROWN},
    {"Verstärkung:",       {66, 2, 79, 2},   BLUE},
    {"+Ub=",               {42, 2, 49, 2},   GREEN},
    {"Ue=",                {33, 13, 49, 13}, GREEN},
    {"Re=",                {37, 19, 53, 19}, BROWN},
    {"Ic=",                {57, 8, 79, 8},   RED},
    {"gemessen =",         {67, 13, 79, 13}, BLUE},
    {"Ube=",               {58, 15, 70, 15}, GREEN},
    {"UBasis=",            {14, 13, 22, 13}, GREEN},
    {"I Basis=",           {62, 10, 79, 10}, RED},
    {"R1",                 {3, 4, 20, 4},    BROWN},
    {"R2",                 {3, 17, 20, 17},  BROWN},
    {"Iq=",                {57, 9, 79, 9},   RED},
    {"Ein.-Imp.:",         {64, 4, 79, 4},   BROWN},
    {"Ausgangs-Impedanz:", {72, 6, 79, 6},   BROWN},
};
// clang-format on

}  // namespace solmir_test

std::span<const testing_support::FieldSpec> testing_support::program_fields() { return solmir_test::FIELDS; }
