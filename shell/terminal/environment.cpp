#include "shell/terminal/environment.h"

#include <cstdlib>
#include <cstring>

namespace shell::term {
namespace {

bool set(const char* v) { return v && *v; }
bool is(const char* v, const char* what) { return v && std::strcmp(v, what) == 0; }
bool starts(const char* v, const char* prefix) {
    return v && std::strncmp(v, prefix, std::strlen(prefix)) == 0;
}

// Terminal types known to erase in the current background colour (terminfo
// "bce"), each a TERM of its own or the start of one before a '-'. Anything
// else gets blanks: writing them is always right, erasing only where known.
constexpr const char* ERASE_FILLS[] = {"xterm",   "tmux",      "linux", "rxvt", "vte",   "gnome",
                                       "konsole", "alacritty", "foot",  "st",   "putty", "wezterm"};

bool named(const char* term, const char* name) {
    const std::size_t n = std::strlen(name);
    return starts(term, name) && (term[n] == '\0' || term[n] == '-');
}

template <std::size_t N>
bool any_named(const char* term, const char* const (&names)[N]) {
    for (const char* name : names)
        if (named(term, name)) return true;
    return false;
}

// GNU screen 4 misreads 24-bit colour and does not erase in the background
// colour by default. Its TERM is "screen..." (tmux's may be too, but then
// TMUX is set).
bool in_gnu_screen(const Environment& e) {
    return set(e.sty) || (starts(e.term, "screen") && !set(e.tmux));
}

bool erase_fills(const Environment& e) {
    if (in_gnu_screen(e)) return false;
    if (set(e.tmux) && starts(e.term, "screen")) return true;
    return any_named(e.term, ERASE_FILLS);
}

// Every terminal that calls itself xterm has 256 colours today, but for the
// entries that say they have fewer.
constexpr const char* XTERM_FEWER_COLOURS[] = {"xterm-mono", "xterm-color", "xterm-8color",
                                               "xterm-16color"};

bool xterm_256(const char* term) {
    if (!named(term, "xterm")) return false;
    for (const char* fewer : XTERM_FEWER_COLOURS)
        if (is(term, fewer)) return false;
    return true;
}

ColourMode colours(const Environment& e) {
    if (is(e.term, "linux")) return ColourMode::ANSI16;
    const bool says_256 = (e.term && std::strstr(e.term, "256") != nullptr) || xterm_256(e.term) ||
                          named(e.term, "mlterm");
    // Inside screen, the variables it inherited speak of the terminal
    // outside it: only its own TERM counts.
    if (in_gnu_screen(e)) return says_256 ? ColourMode::ANSI256 : ColourMode::ANSI16;
    if (is(e.colorterm, "truecolor") || is(e.colorterm, "24bit")) return ColourMode::TRUECOLOR;
    if (says_256 || set(e.xterm_version) || set(e.vte_version) || set(e.term_program) ||
        set(e.wt_session) || set(e.mlterm))
        return ColourMode::ANSI256;
    return ColourMode::ANSI16;
}

// Only xterm has its Alt modes; kitty calls itself xterm-kitty but has not.
bool alt_modes(const Environment& e) {
    return set(e.xterm_version) || (named(e.term, "xterm") && !is(e.term, "xterm-kitty"));
}

// Terminals known to show a frame whole between ESC[?2026h and ESC[?2026l.
// Elsewhere frames go unwrapped, which is right everywhere; a multiplexer's
// own TERM hides the terminal outside, so it is never among them.
constexpr const char* SYNCHRONIZED[] = {"xterm-kitty", "foot", "wezterm", "contour"};
// Terminal types without cursor addressing (an editor's shell buffer).
constexpr const char* NO_ADDRESSING[] = {"dumb", "emacs"};

}  // namespace

TerminalTraits judge_terminal(const Environment& env) {
    return {colours(env),
            erase_fills(env),
            alt_modes(env),
            any_named(env.term, SYNCHRONIZED),
            !any_named(env.term, NO_ADDRESSING),
            !env.charset_told};
}

Environment environment(bool charset_told) {
    Environment e;
    e.charset_told = charset_told;
    e.term = std::getenv("TERM");
    e.colorterm = std::getenv("COLORTERM");
    e.sty = std::getenv("STY");
    e.tmux = std::getenv("TMUX");
    e.xterm_version = std::getenv("XTERM_VERSION");
    e.vte_version = std::getenv("VTE_VERSION");
    e.term_program = std::getenv("TERM_PROGRAM");
    e.wt_session = std::getenv("WT_SESSION");
    e.mlterm = std::getenv("MLTERM");
    return e;
}

}  // namespace shell::term
