// The hot-key letters, painted over the same letters of the drawing, in
// the order of the key table.
#include "collector/solmir.h"

namespace solmir {
namespace {

using shell::YELLOW;

constexpr shell::Piece MARKS[] = {
    {40, 2, "b", YELLOW},   // +Ub=
    {53, 15, "U", YELLOW},  // Ube=
    {63, 12, "V", YELLOW},  // ß-(Trans.-Verstärkung)
    {7, 3, "1", YELLOW},    // R1
    {7, 16, "2", YELLOW},   // R2
    {38, 21, "e", YELLOW},  // Mit e Festwiderst.
    {43, 22, "p", YELLOW},  // mit p Einstell-
    {35, 10, "j", YELLOW},  // Mit j wird
    {35, 9, "h", YELLOW},   // Mit h gilt
    {38, 25, "i", YELLOW},  // E24-Widerstands-Reihe
    {10, 25, "W", YELLOW},  // E12-Widerstands-Reihe
};

}  // namespace

void gelb() { shell::paint(MARKS); }

}  // namespace solmir
