#include "collector/solmir.h"
#include "shell/console.h"

namespace solmir {
namespace {

// Where each hot-key letter stands, in drawing-area coordinates (screen row
// minus one). Each is the letter the drawing already holds there.
struct Letter {
    int x, y;
    const char* text;
};

constexpr Letter LETTERS[] = {
    {7, 2, "1"},    // R1
    {7, 15, "2"},   // R2
    {40, 1, "b"},   // +Ub=
    {35, 8, "h"},   // Mit h gilt
    {35, 9, "j"},   // Mit j wird
    {38, 20, "e"},  // Mit e Festwiderst.
    {43, 21, "p"},  // mit p Einstell-
    {53, 14, "U"},  // Ube=
    {63, 11, "V"},  // ß-(Trans.-Verstärkung)
    {10, 24, "W"},  // E12-Widerstands-Reihe
    {38, 24, "i"},  // E24-Widerstands-Reihe
};

}  // namespace

void gelb() {
    textcolor(shell::YELLOW);
    for (const Letter& l : LETTERS) {
        gotoxy(l.x, l.y);
        cprintf("%s", l.text);
    }
}

}  // namespace solmir
