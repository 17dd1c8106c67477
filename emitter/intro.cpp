// Rows 5 to 21 of the instruction area of the intro screen.
#include "emitter/vardek.h"
#include "shell/screen.h"

namespace vardek {
namespace {
// Short names keep the rows below readable: S is the black running text, G the yellow of the two
// highlighted words, the colour gelb also gives the hot keys.
constexpr std::uint8_t S = shell::BLACK, G = shell::YELLOW;
}

// The position in the array decides the screen row, from 5 for the first entry to 21 for the last.
// An empty entry holds a blank row open; removing it would pull the rows below up. The spaces
// around a yellow word belong to the black runs beside it.
const shell::IntroRow intro[] = {
    /*  5 */ {{{shell::LIGHTGREEN, " ACHTUNG:"}}},
    /*  6 */ {{{S, " Dies soll nur eine grobe npn-Transistor-Berechnung sein. Es wird"}}},
    /*  7 */ {{{S, " davon ausgegangen, dass am Kollektor die halbe Betriebsspannung an-"}}},
    /*  8 */ {{{S, " liegt. Damit erzielt man ein verzerrungsfreies NF-Signal, welches"}}},
    /*  9 */ {{{S, " eine große Amplitude aufweisen kann, ohne die Kennlinie des Transistors"}}},
    /* 10 */ {{{S, " zu kennen."}}},
    /* 11 */ {},
    /* 12 */ {{{S, " Die "}, {G, "gelb"}, {S, " hervorgehobenen Buchstaben sind auch gleich die Tastatur-"}}},
    /* 13 */ {{{S, " zeichen mit denen \"zunehmend\" eingestellt wird. \"Abwärts\" wird"}}},
    /* 14 */ {{{S, " mit ALT-gedrückt halten und dann das "}, {G, "Zeichen"}, {S, " eingeben eingestellt!!"}}},
    /* 15 */ {{{S, " Bei Widerständen wird in der E12/E24-Werte-Reihe angezeigt und berechnet!!!"}}},
    /* 16 */ {},
    /* 17 */ {{{S, " SEHR WICHTIG IST, DASS MAN SICH DIE BESCHREIBUNG \"VARDEK.TXT\" DURCHLIEST!"}}},
    /* 18 */ {},
    /* 19 */ {},
    /* 20 */ {},
    /* 21 */ {{{S, " Beim Verlassen werden die Werte zwischengespeichert."}}},
};
const int intro_count = sizeof intro / sizeof intro[0];

}  // namespace vardek
