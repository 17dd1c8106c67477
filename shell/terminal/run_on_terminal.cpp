#include "shell/terminal/run_on_terminal.h"

#include <langinfo.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "shell/console/console.h"
#include "shell/flow.h"
#include "shell/terminal/environment.h"
#include "shell/terminal/glyphs.h"
#include "shell/terminal/host.h"

namespace shell::term {
namespace {

constexpr Descriptors FDS = STANDARD_DESCRIPTORS;

constexpr char32_t NOT_A_TERMINAL[] =
    U"Das Programm braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein.";

// The locale's name as the environment gives it, the way setlocale picks it.
const char* ctype_name() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return "";
}

constexpr char32_t NO_DESCRIPTORS[] =
    U"Das Programm kann nicht starten: zu viele offene Dateien (keine Dateideskriptoren mehr "
    U"frei).";
constexpr char32_t NO_SIGNALS[] =
    U"Das Programm kann nicht starten: die Signale lassen sich nicht einrichten.";
constexpr char32_t NO_MODES[] =
    U"Das Programm kann nicht starten: die Betriebsart des Terminals lässt sich nicht setzen.";

// What failed, in the user's words; errno as the failed step left it.
const char32_t* start_message(StartFailure failure) {
    if (errno == EMFILE || errno == ENFILE) return NO_DESCRIPTORS;
    return failure == StartFailure::SIGNALS ? NO_SIGNALS : NO_MODES;
}

// "xx_YY.UTF-8@mod": the character set, letters and digits only, named utf8.
bool names_utf8(const char* locale) {
    const char* dot = std::strchr(locale, '.');
    if (!dot) return false;
    char set[8];
    std::size_t n = 0;
    for (const char* c = dot + 1; *c && *c != '@'; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) continue;
        if (n == sizeof set - 1) return false;
        set[n++] = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    set[n] = 0;
    return std::strcmp(set, "utf8") == 0;
}

// A UTF-8 locale needs no locale data: the glyphs are encoded by hand.
// Only another character set loads the locale (128 KiB and more of memory),
// whose own characters are then written.
bool utf8_locale() {
    if (names_utf8(ctype_name())) return true;
    std::setlocale(LC_CTYPE, "");
    const char* set = nl_langinfo(CODESET);
    return set && (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0);
}

// One line, in the locale's own character set like the screen.
void complain(const char32_t* text, bool utf8) {
    char line[256];
    std::size_t n = 0;
    for (; *text && n + GLYPH_MAX < sizeof line; ++text) n += encode_glyph(*text, utf8, line + n);
    line[n++] = '\n';
    [[maybe_unused]] ssize_t w = write(FDS.err, line, n);
}

}  // namespace

int run_on_terminal(const Program& program) {
    const bool utf8 = utf8_locale();
    // Checked before anything is drawn or read: no settings file is written.
    if (!isatty(FDS.in) || !isatty(FDS.out)) {
        complain(NOT_A_TERMINAL, utf8);
        return 1;
    }
    // Static rather than on the stack: the host carries a 128 KiB frame
    // buffer and the renderer's screens, and none of it comes from the heap.
    static TerminalHost host(judge_terminal(environment()), utf8);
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
