#include "collector/solmir.h"
#include "shell/schematic.h"
#include "shell/screen.h"

namespace solmir {
namespace {

using shell::YELLOW;

// Each is the letter the drawing already holds there.
constexpr shell::Mark LETTERS[] = {
    {7, 2, YELLOW, "1"},    // R1
    {7, 15, YELLOW, "2"},   // R2
    {40, 1, YELLOW, "b"},   // +Ub=
    {35, 8, YELLOW, "h"},   // Mit h gilt
    {35, 9, YELLOW, "j"},   // Mit j wird
    {38, 20, YELLOW, "e"},  // Mit e Festwiderst.
    {43, 21, YELLOW, "p"},  // mit p Einstell-
    {53, 14, YELLOW, "U"},  // Ube=
    {63, 11, YELLOW, "V"},  // ß-(Trans.-Verstärkung)
    {10, 24, YELLOW, "W"},  // E12-Widerstands-Reihe
    {38, 24, YELLOW, "i"},  // E24-Widerstands-Reihe
};

}  // namespace

void gelb() { shell::paint_marks(LETTERS); }

}  // namespace solmir
