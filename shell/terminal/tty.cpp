/*
 * Takes one run from the first checks to the exit status. The locale is set, both ends are checked
 * to be terminals, then the host is started, handed to the flow and finished after it. A failure
 * before the flow runs puts one line on standard error and returns 1. The character set found at
 * the start serves both that line and the host.
 */
#include "shell/terminal/tty.h"

#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "shell/console.h"
#include "shell/flow.h"
#include "shell/terminal/glyphs.h"
#include "shell/terminal/host.h"

namespace shell::term {
namespace {

constexpr int IN = 0, OUT = 1, ERR = 2;

constexpr char32_t NOT_A_TERMINAL[] =
    U"Das Programm braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein.";

constexpr char32_t NO_DESCRIPTORS[] =
    U"Das Programm kann nicht starten: zu viele offene Dateien (keine Dateideskriptoren mehr frei).";
constexpr char32_t NO_SIGNALS[] =
    U"Das Programm kann nicht starten: die Signale lassen sich nicht einrichten.";
constexpr char32_t NO_MODES[] =
    U"Das Programm kann nicht starten: die Betriebsart des Terminals lässt sich nicht setzen.";

// What failed, in the user's words; errno as the failed step left it.
const char32_t* start_message(StartFailure failure) {
    // Tested first because either step can run out of descriptors: SIGNALS with EMFILE gives
    // NO_DESCRIPTORS, not NO_SIGNALS. Nothing that may change errno can come between the failed
    // start and this line.
    if (errno == EMFILE || errno == ENFILE) return NO_DESCRIPTORS;
    return failure == StartFailure::SIGNALS ? NO_SIGNALS : NO_MODES;
}

bool utf8_locale() {
    const char* set = nl_langinfo(CODESET);
    return set && (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0);
}

ColourMode colour_mode() {
    const char* c = std::getenv("COLORTERM");
    return c && (std::strcmp(c, "truecolor") == 0 || std::strcmp(c, "24bit") == 0) ? ColourMode::TRUECOLOR
                                                                                  : ColourMode::ANSI16;
}

// One line, in the locale's own character set like the screen.
void complain(const char32_t* text, bool utf8) {
    char line[256];
    std::size_t n = 0;
    // Stops while a whole glyph still fits, so a long text is cut between characters and a byte
    // stays free for the newline.
    for (; *text && n + GLYPH_MAX < sizeof line; ++text) n += encode_glyph(*text, utf8, line + n);
    line[n++] = '\n';
    [[maybe_unused]] ssize_t w = write(ERR, line, n);
}

}  // namespace

int run_on_terminal(const Program& program) {
    // Has to precede utf8_locale: until then the process is in the "C" locale and nl_langinfo
    // would report that one's character set.
    std::setlocale(LC_CTYPE, "");
    const bool utf8 = utf8_locale();
    // Checked before anything is drawn or read: no settings file is written.
    if (!isatty(IN) || !isatty(OUT)) {
        complain(NOT_A_TERMINAL, utf8);
        return 1;
    }
    // Static, so a second call would reuse this host with the colour mode and character set of the
    // first.
    static TerminalHost host(colour_mode(), utf8);
    if (const StartFailure failure = host.start(); failure != StartFailure::NONE) {
        complain(start_message(failure), utf8);
        return 1;
    }
    set_host(&host);
    run(program);
    host.finish();
    set_host(nullptr);
    return 0;
}

}  // namespace shell::term
