// tigrun's value fields in screen order, top to bottom and left to right,
// each with the words the screen puts beside it.
#include "switching/tigrun.h"

namespace tigrun {
namespace {

// clang-format off
constexpr shell::ReportRow ROWS[] = {
    {"+Ub=",                                    {46, 3, 53, 3}},
    {"Ic",                                      {18, 6, 30, 6}},
    {"Rc=",                                     {37, 6, 51, 6}},
    {"I Basis",                                 {16, 9, 30, 9}},
    {"ein=Ub=",                                 {49, 9, 56, 9}},
    {"Uein=",                                   {6, 13, 13, 13}},
    {"ß-(Trans.-Verstärkung) genau gemessen =", {58, 14, 65, 14}},
    {"Rv=",                                     {16, 15, 30, 15}},
    {"Übersteuerungsfaktor (m) ==>",            {8, 20, 15, 20}},
};
// clang-format on

}  // namespace

const std::span<const shell::ReportRow> report = ROWS;

}  // namespace tigrun
