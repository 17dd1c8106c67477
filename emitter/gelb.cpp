// The hot-key letters, painted over the same letters of the drawing, in
// the order of the key table.
#include "emitter/vardek.h"

namespace vardek {
namespace {

using shell::YELLOW;

constexpr shell::Piece MARKS[] = {
    {40, 2, "b", YELLOW},   // +Ub=
    {56, 15, "U", YELLOW},  // Ube=
    {63, 12, "V", YELLOW},  // ß-(Trans.-Verstärkung)
    {7, 3, "1", YELLOW},    // R1
    {7, 16, "2", YELLOW},   // R2
    {32, 5, "c", YELLOW},   // Rc=
    {38, 16, "e", YELLOW},  // Re=
    {38, 20, "p", YELLOW},  // Rp=
    {35, 11, "j", YELLOW},  // Mit j wird
    {35, 10, "h", YELLOW},  // Mit h gilt
    {38, 25, "i", YELLOW},  // E24-Widerstands-Reihe
    {10, 25, "W", YELLOW},  // E12-Widerstands-Reihe
};

}  // namespace

void gelb() { shell::paint(MARKS); }

}  // namespace vardek
