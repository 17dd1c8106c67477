// solmir's value fields in screen order, top to bottom and left to right,
// each with the words the screen puts beside it.
#include "collector/solmir.h"

namespace solmir {
namespace {

// clang-format off
constexpr shell::ReportRow ROWS[] = {
    {"+Ub=",                              {42, 2, 49, 2}},
    {"Verstärkung:",                      {66, 2, 79, 2}},
    {"R1",                                {3, 4, 20, 4}},
    {"Ein.-Imp.:",                        {64, 4, 79, 4}},
    {"Ausgangs-Impedanz:",                {72, 6, 79, 6}},
    {"Ic=",                               {57, 8, 79, 8}},
    {"Iq=",                               {57, 9, 79, 9}},
    {"I Basis=",                          {62, 10, 79, 10}},
    {"UBasis=",                           {14, 13, 22, 13}},
    {"Ue=",                               {33, 13, 49, 13}},
    {"ß-(Trans.-Verstärkung) gemessen =", {67, 13, 79, 13}},
    {"Ube=",                              {58, 15, 70, 15}},
    {"R2",                                {3, 17, 20, 17}},
    {"Re=",                               {37, 19, 53, 19}},
    {"Widerstands-Reihe ==> Jetzt:",      {66, 25, 73, 25}},
};
// clang-format on

}  // namespace

const std::span<const shell::ReportRow> report = ROWS;

}  // namespace solmir
