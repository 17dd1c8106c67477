// The hot-key letters, painted over the same letters of the drawing, in
// the order of the key table, and the two levels of the output in green.
#include "switching/tigrun.h"

namespace tigrun {
namespace {

using shell::GREEN;
using shell::YELLOW;

constexpr shell::Piece MARKS[] = {
    {44, 3, "b", YELLOW},     // +Ub=
    {52, 13, "V", YELLOW},    // ß-(Trans.-Verstärkung)
    {16, 14, "R", YELLOW},    // Rv=
    {7, 12, "e", YELLOW},     // Uein=
    {46, 9, "Ub", GREEN},     // ein=Ub=
    {49, 10, "0.2V", GREEN},  // aus=ca.0.2V
};

}  // namespace

void gelb() { shell::paint(MARKS); }

}  // namespace tigrun
