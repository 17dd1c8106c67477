// vardek's value fields in screen order, top to bottom and left to right,
// each with the words the screen puts beside it.
#include "emitter/vardek.h"

namespace vardek {
namespace {

// clang-format off
constexpr shell::ReportRow ROWS[] = {
    {"+Ub=",                              {42, 2, 49, 2}},
    {"Verstärkung:",                      {66, 2, 79, 2}},
    {"",                                  {55, 3, 79, 3}},
    {"R1",                                {3, 4, 20, 4}},
    {"Ein.-Imp.:",                        {64, 4, 79, 4}},
    {"Rc=",                               {35, 5, 55, 5}},
    {"Ausgangs-Impedanz:",                {72, 6, 79, 6}},
    {"Uc=",                               {33, 8, 47, 8}},
    {"Ic=",                               {57, 8, 79, 8}},
    {"Iq=",                               {57, 9, 79, 9}},
    {"I Basis=",                          {62, 10, 79, 10}},
    {"UBasis=",                           {14, 13, 22, 13}},
    {"ß-(Trans.-Verstärkung) gemessen =", {64, 13, 79, 13}},
    {"Ue=",                               {34, 14, 51, 14}},
    {"Ube=",                              {61, 15, 70, 15}},
    {"Re=",                               {41, 16, 61, 16}},
    {"R2",                                {3, 17, 20, 17}},
    {"Rp=",                               {41, 20, 55, 20}},
    {"Widerstands-Reihe ==> Jetzt:",      {66, 25, 73, 25}},
};
// clang-format on

}  // namespace

const std::span<const shell::ReportRow> report = ROWS;

}  // namespace vardek
