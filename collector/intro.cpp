// The program's rows of the instruction area of the intro screen, 5 to 21.
#include "collector/solmir.h"

namespace solmir {
namespace {

using shell::BLACK;
using shell::LIGHTGREEN;
using shell::YELLOW;

// A row with a yellow word is cut into pieces, each starting where the one before ends, so
// rewording one shifts the columns after it. On row 14 the first piece fills columns 1 to 38, the
// ü counting as one, Zeichen takes 39 to 45 and the rest starts at 46.
constexpr shell::Piece INTRO[] = {
    {1, 5, " ACHTUNG:", LIGHTGREEN},
    {1, 6, " Dies soll nur eine grobe npn-Transistor-Berechnung sein. Es wird"},
    {1, 7, " davon ausgegangen, dass am Emitter die halbe Betriebsspannung an-"},
    {1, 8, " liegt. Damit erzielt man ein verzerrungsfreies NF-Signal, welches"},
    {1, 9, " eine große Amplitude aufweisen kann, ohne die Kennlinie des Transistors"},
    {1, 10, " zu kennen."},
    {1, 12, " Die "},
    {6, 12, "gelb", YELLOW},
    {10, 12, " hervorgehobenen Buchstaben sind auch gleich die Tastatur-"},
    {1, 13, " zeichen mit denen \"zunehmend\" eingestellt wird. \"Abwärts\" wird"},
    {1, 14, " mit ALT-gedrückt halten und dann das "},
    {39, 14, "Zeichen", YELLOW},
    {46, 14, " eingeben eingestellt!!"},
    {1, 15, " Bei Widerständen wird in der E12-Werte-Reihe angezeigt und berechnet!!!"},
    {1, 16, " Eine Ausnahme ist der Emitterwiderstand, welcher als Festwiderstand in"},
    {1, 17, " der E12-Werte-Reihe und auch als Einstellregler (andere Werte-Reihe)"},
    {1, 18, " eingestellt werden kann."},
    {1, 20, " SEHR WICHTIG IST, DASS MAN SICH DIE BESCHREIBUNG \"SOLMIR.TXT\" DURCHLIEST!"},
    {1, 21, " Beim Verlassen werden die Werte zwischengespeichert."},
};

}  // namespace

// A view of INTRO, not a copy. The extern declaration in solmir.h gives this const external
// linkage; without it program.cpp could not link to it.
const std::span<const shell::Piece> intro = INTRO;

}  // namespace solmir
