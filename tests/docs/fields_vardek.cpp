// vardek's value fields under the labels its description file uses.
#include "tests/docs/doc_check.h"

namespace doc_check {

// Each rectangle is left, top, right, bottom in screen cells counted from 1, with both ends
// included: "Jetzt:" takes columns 66 to 73 of row 25. The labels are looked up by their text, so
// they must match the description file letter for letter, umlauts included.
const FieldSpec FIELDS[] = {
    {"Jetzt:",             {66, 25, 73, 25}},
    {"+Ub=",               {42, 2, 49, 2}},
    {"Uc=",                {33, 8, 47, 8}},
    {"Rc=",                {35, 5, 55, 5}},
    {"Re=",                {41, 16, 61, 16}},
    {"Rp=",                {41, 20, 55, 20}},
    {"Ic=",                {57, 8, 79, 8}},
    {"gemessen =",         {64, 13, 79, 13}},
    {"Verstärkung:",       {66, 2, 79, 2}},
    {"Hinweis",            {55, 3, 79, 3}},
    {"Ue=",                {34, 14, 51, 14}},
    {"Ube=",               {61, 15, 70, 15}},
    {"UBasis=",            {14, 13, 22, 13}},
    {"I Basis=",           {62, 10, 79, 10}},
    {"R1",                 {3, 4, 20, 4}},
    {"R2",                 {3, 17, 20, 17}},
    {"Iq=",                {57, 9, 79, 9}},
    {"Ein.-Imp.:",         {64, 4, 79, 4}},
    {"Ausgangs-Impedanz:", {72, 6, 79, 6}},
};
// Taken from the array itself, so a row added above is counted without a second edit.
const int FIELD_COUNT = sizeof FIELDS / sizeof FIELDS[0];

}  // namespace doc_check
