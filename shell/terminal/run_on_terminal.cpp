#include "shell/terminal/run_on_terminal.h"

#include <langinfo.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/console/console.h"
#include "shell/flow.h"
#include "shell/settings/settings.h"
#include "shell/terminal/environment.h"
#include "shell/terminal/host.h"
#include "shell/terminal/message.h"

namespace shell::term {
namespace {

constexpr Descriptors FDS = STANDARD_DESCRIPTORS;

// Each fits 80 columns behind the program's name.
constexpr char32_t NOT_A_TERMINAL[] =
    U"braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein.";
constexpr char32_t NO_ADDRESSING[] =
    U"braucht ein Terminal, das den Cursor setzen kann; TERM nennt keines.";

// The locale's name as the environment gives it, the way setlocale picks it.
const char* ctype_name() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return "";
}

constexpr char32_t NO_DESCRIPTORS[] =
    U"kann nicht starten: zu viele offene Dateien, kein Deskriptor frei.";
constexpr char32_t NO_SIGNALS[] = U"kann nicht starten: die Signale lassen sich nicht einrichten.";
constexpr char32_t NO_MODES[] =
    U"kann nicht starten: die Terminal-Betriebsart lässt sich nicht setzen.";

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

// The locale's character set. A UTF-8 locale needs no locale data: the
// glyphs are encoded by hand. Only another character set loads the locale
// (128 KiB and more of memory), whose own characters are then written;
// plain ASCII (C, POSIX, a locale not installed) tells nothing of the
// terminal, which is asked.
enum class Charset { UTF8, OWN, UNKNOWN };

Charset locale_charset() {
    if (names_utf8(ctype_name())) return Charset::UTF8;
    std::setlocale(LC_CTYPE, "");
    const char* set = nl_langinfo(CODESET);
    if (!set) return Charset::UNKNOWN;
    if (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0) return Charset::UTF8;
    return std::strcmp(set, "ANSI_X3.4-1968") == 0 ? Charset::UNKNOWN : Charset::OWN;
}

// A line as it stands, bytes and all (a path is not text in any one set).
// The limit that may have made the save fail must not end the process here:
// SIGXFSZ is ignored, the line lost at worst.
// On the terminal it starts a line of its own: the cursor stands behind the
// message of the exit screen.
void report_line(const char* line) {
    std::signal(SIGXFSZ, SIG_IGN);
    char start[] = "\r\n", end[] = "\n";
    const bool on_terminal = isatty(FDS.err);
    iovec parts[] = {
        {start, on_terminal ? 2u : 0u}, {const_cast<char*>(line), std::strlen(line)}, {end, 1}};
    [[maybe_unused]] ssize_t w = writev(FDS.err, parts, 3);
}

}  // namespace

int run_on_terminal(const Program& program, SettingsStore& store) {
    const Charset charset = locale_charset();
    const bool utf8 = charset == Charset::UTF8;
    const char* name = program.settings.name;
    // Checked before anything is drawn or read: no settings file is written.
    if (!isatty(FDS.in) || !isatty(FDS.out)) {
        tell(name, NOT_A_TERMINAL, utf8);
        return 1;
    }
    const TerminalTraits traits = judge_terminal(environment(charset != Charset::UNKNOWN));
    if (!traits.addresses) {
        tell(name, NO_ADDRESSING, utf8);
        return 1;
    }
    // Static rather than on the stack: the host carries a 128 KiB frame
    // buffer and the renderer's screens, and none of it comes from the heap.
    static TerminalHost host(traits, utf8, FDS, traits.asks_cursor);
    if (const StartFailure failure = host.start(); failure != StartFailure::NONE) {
        tell(name, start_message(failure), utf8);
        return 1;
    }
    set_host(&host);
    const bool saved = run(program, store);
    host.finish();
    set_host(nullptr);
    // Once the terminal is itself again: where the save went wrong and why.
    if (!saved) report_line(store.failure());
    return saved ? 0 : 1;
}

}  // namespace shell::term
