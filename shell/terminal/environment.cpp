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

// GNU screen 4 misreads 24-bit colour and does not erase in the background
// colour by default. Its TERM is "screen..." (tmux's may be too, but then
// TMUX is set).
bool in_gnu_screen(const Environment& e) {
    return set(e.sty) || (starts(e.term, "screen") && !set(e.tmux));
}

bool erase_fills(const Environment& e) {
    if (in_gnu_screen(e)) return false;
    if (set(e.tmux) && starts(e.term, "screen")) return true;
    for (const char* name : ERASE_FILLS)
        if (named(e.term, name)) return true;
    return false;
}

ColourMode colours(const Environment& e) {
    if (is(e.term, "linux")) return ColourMode::ANSI16;
    const bool says_256 = e.term && std::strstr(e.term, "256") != nullptr;
    // Inside screen, the variables it inherited speak of the terminal
    // outside it: only its own TERM counts.
    if (in_gnu_screen(e)) return says_256 ? ColourMode::ANSI256 : ColourMode::ANSI16;
    if (is(e.colorterm, "truecolor") || is(e.colorterm, "24bit")) return ColourMode::TRUECOLOR;
    if (says_256 || set(e.xterm_version) || set(e.vte_version) || set(e.term_program) ||
        set(e.wt_session))
        return ColourMode::ANSI256;
    return ColourMode::ANSI16;
}

}  // namespace

TerminalTraits judge_terminal(const Environment& env) { return {colours(env), erase_fills(env)}; }

Environment environment() {
    Environment e;
    e.term = std::getenv("TERM");
    e.colorterm = std::getenv("COLORTERM");
    e.sty = std::getenv("STY");
    e.tmux = std::getenv("TMUX");
    e.xterm_version = std::getenv("XTERM_VERSION");
    e.vte_version = std::getenv("VTE_VERSION");
    e.term_program = std::getenv("TERM_PROGRAM");
    e.wt_session = std::getenv("WT_SESSION");
    return e;
}

}  // namespace shell::term
