/*
 * Ties each value field of solmir's screen to its label, its cells (left, top, right, bottom,
 * counted from 1, both ends included) and its colour; rows must keep the order of enum Field,
 * whose values index them.
 */
#include "tests/collector/fields.h"

namespace solmir_test {

// clang-format off
const testing_support::FieldSpec FIELDS[FIELD_COUNT] = {
    {"+Ub=",               {42, 2, 49, 2}, shell::GREEN},
    {"Verstärkung:",       {66, 2, 79, 2}, shell::BLUE},
    {"R1",                 {3, 4, 20, 4}, shell::BROWN},
    {"Ein.-Imp.:",         {64, 4, 79, 4}, shell::BROWN},
    {"Ausgangs-Impedanz:", {72, 6, 79, 6}, shell::BROWN},
    {"Ic=",                {57, 8, 79, 8}, shell::RED},
    {"Iq=",                {57, 9, 79, 9}, shell::RED},
    {"I Basis=",           {62, 10, 79, 10}, shell::RED},
    {"UBasis=",            {14, 13, 22, 13}, shell::GREEN},
    {"Ue=",                {33, 13, 49, 13}, shell::GREEN},
    {"gemessen =",         {67, 13, 79, 13}, shell::BLUE},
    {"Ube=",               {58, 15, 70, 15}, shell::GREEN},
    {"R2",                 {3, 17, 20, 17}, shell::BROWN},
    {"Re=",                {37, 19, 53, 19}, shell::BROWN},
    {"Jetzt:",             {66, 25, 73, 25}, shell::BROWN},
};
// clang-format on

}  // namespace solmir_test

// The span takes its length from the array type and stays valid after the return, since FIELDS
// lives as long as the program.
std::span<const testing_support::FieldSpec> testing_support::program_fields() {
    return solmir_test::FIELDS;
}
