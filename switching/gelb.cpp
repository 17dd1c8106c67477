// The hot-key letters over the drawing, and the two levels of the output.
#include "shell/schematic.h"
#include "shell/screen.h"
#include "switching/tigrun.h"

namespace tigrun {

namespace {

constexpr shell::Mark marks[] = {
    {44, 2, shell::YELLOW, "b"},     // +Ub=
    {7, 11, shell::YELLOW, "e"},     // Uein=
    {16, 13, shell::YELLOW, "R"},    // Rv=
    {52, 12, shell::YELLOW, "V"},    // Verstärkung
    {46, 8, shell::GREEN, "Ub"},     // ein=Ub=
    {49, 9, shell::GREEN, "0.2V"},   // aus=ca.0.2V
};

}  // namespace

void gelb() { shell::paint_marks(marks); }

}  // namespace tigrun
