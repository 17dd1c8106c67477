/*
 * Holds the table of screen places, labels and colours where vardek shows its values. The emitter
 * tests index it with the Field enum, so its rows must stand in the order of that enum; a row out
 * of place would check one value in another's field. Shared test code gets the same rows as a
 * span.
 */
#include "tests/emitter/fields.h"

namespace vardek_test {

// clang-format off
const testing_support::FieldSpec FIELDS[FIELD_COUNT] = {
    {"+Ub=",               {42, 2, 49, 2}, shell::GREEN},
    {"Verstärkung:",       {66, 2, 79, 2}, shell::BLUE},
    {"Hinweis",            {55, 3, 79, 3}, shell::BLUE},
    {"R1",                 {3, 4, 20, 4}, shell::BROWN},
    {"Ein.-Imp.:",         {64, 4, 79, 4}, shell::BROWN},
    {"Rc=",                {35, 5, 55, 5}, shell::BROWN},
    {"Ausgangs-Impedanz:", {72, 6, 79, 6}, shell::BROWN},
    {"Uc=",                {33, 8, 47, 8}, shell::GREEN},
    {"Ic=",                {57, 8, 79, 8}, shell::RED},
    {"Iq=",                {57, 9, 79, 9}, shell::RED},
    {"I Basis=",           {62, 10, 79, 10}, shell::RED},
    {"UBasis=",            {14, 13, 22, 13}, shell::GREEN},
    {"gemessen =",         {64, 13, 79, 13}, shell::BLUE},
    {"Ue=",                {34, 14, 51, 14}, shell::GREEN},
    {"Ube=",               {61, 15, 70, 15}, shell::GREEN},
    {"Re=",                {41, 16, 61, 16}, shell::BROWN},
    {"R2",                 {3, 17, 20, 17}, shell::BROWN},
    {"Rp=",                {41, 20, 55, 20}, shell::BROWN},
    {"Jetzt:",             {66, 25, 73, 25}, shell::BROWN},
};
// clang-format on

}  // namespace vardek_test

// Defined from outside its namespace, with the qualified name, so it can see both namespaces.
std::span<const testing_support::FieldSpec> testing_support::program_fields() {
    return vardek_test::FIELDS;
}
