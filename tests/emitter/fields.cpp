#include "tests/emitter/fields.h"

namespace vardek_test {

constexpr int GREEN = shell::GREEN, RED = shell::RED, BROWN = shell::BROWN, BLUE = shell::BLUE;

// clang-format off
const testing_support::FieldSpec FIELDS[FIELD_COUNT] = {
    {"Jetzt:",             {66, 25, 73, 25}, BROWN},
    {"+Ub=",               {42, 2, 49, 2},   GREEN},
    {"Uc=",                {33, 8, 47, 8},   GREEN},
    {"Rc=",                {35, 5, 55, 5},   BROWN},
    {"Re=",                {41, 16, 61, 16}, BROWN},
    {"Rp=",                {41, 20, 55, 20}, BROWN},
    {"Ic=",                {57, 8, 79, 8},   RED},
    {"gemessen =",         {64, 13, 79, 13}, BLUE},
    {"Verstärkung:",       {66, 2, 79, 2},   BLUE},
    {"Hinweis",            {55, 3, 79, 3},   BLUE},
    {"Ue=",                {34, 14, 51, 14}, GREEN},
    {"Ube=",               {61, 15, 70, 15}, GREEN},
    {"UBasis=",            {14, 13, 22, 13}, GREEN},
    {"I Basis=",           {62, 10, 79, 10}, RED},
    {"R1",                 {3, 4, 20, 4},    BROWN},
    {"R2",                 {3, 17, 20, 17},  BROWN},
    {"Iq=",                {57, 9, 79, 9},   RED},
    {"Ein.-Imp.:",         {64, 4, 79, 4},   BROWN},
    {"Ausgangs-Impedanz:", {72, 6, 79, 6},   BROWN},
};
// clang-format on

}  // namespace vardek_test

std::span<const testing_support::FieldSpec> testing_support::program_fields() { return vardek_test::FIELDS; }
