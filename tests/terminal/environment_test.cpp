#include "shell/terminal/environment.h"

#include <gtest/gtest.h>

namespace {

using shell::term::ColourMode;
using shell::term::Environment;
using shell::term::judge_terminal;

constexpr ColourMode C16 = ColourMode::ANSI16, C256 = ColourMode::ANSI256,
                     C24 = ColourMode::TRUECOLOR;
constexpr bool ERASE = true, BLANKS = false;

struct Case {
    const char* term;
    const char* colorterm;
    const char* sty;
    const char* tmux;
    const char* known;  // XTERM_VERSION, the sign of a terminal that makes itself known
    ColourMode colours;
    bool erase_fills;
};

constexpr const char* TMUX = "/tmp/tmux-0/default,1,0";
constexpr const char* STY = "1234.pts-0.host";

const Case CASES[] = {
    // term                colorterm    sty  tmux  known        colours erase
    {"xterm", nullptr, nullptr, nullptr, nullptr, C16, ERASE},
    {"xterm", nullptr, nullptr, nullptr, "XTerm(379)", C256, ERASE},
    {"xterm-256color", nullptr, nullptr, nullptr, nullptr, C256, ERASE},
    {"xterm-256color", "truecolor", nullptr, nullptr, nullptr, C24, ERASE},
    {"xterm-kitty", "24bit", nullptr, nullptr, nullptr, C24, ERASE},
    {"xterm", "yes", nullptr, nullptr, nullptr, C16, ERASE},
    {"linux", nullptr, nullptr, nullptr, nullptr, C16, ERASE},
    {"linux", "truecolor", nullptr, nullptr, "x", C16, ERASE},
    {"rxvt-unicode-256color", nullptr, nullptr, nullptr, nullptr, C256, ERASE},
    // GNU screen: never 24-bit, never erasing; only its own TERM counts.
    {"screen", nullptr, STY, nullptr, nullptr, C16, BLANKS},
    {"screen", "truecolor", STY, nullptr, "XTerm(379)", C16, BLANKS},
    {"screen-256color", "truecolor", STY, nullptr, nullptr, C256, BLANKS},
    {"screen.xterm-256color", nullptr, nullptr, nullptr, nullptr, C256, BLANKS},
    {"screen", nullptr, nullptr, nullptr, nullptr, C16, BLANKS},
    {"xterm", nullptr, STY, nullptr, nullptr, C16, BLANKS},
    // tmux: "screen" is its own TERM there, unless STY says screen too.
    {"screen", nullptr, nullptr, TMUX, nullptr, C16, ERASE},
    {"screen", "truecolor", nullptr, TMUX, nullptr, C24, ERASE},
    {"tmux-256color", nullptr, nullptr, TMUX, nullptr, C256, ERASE},
    {"screen", nullptr, STY, TMUX, nullptr, C16, BLANKS},
    // Terminals not known to erase in colour: blanks.
    {"vt100", nullptr, nullptr, nullptr, nullptr, C16, BLANKS},
    {"dumb", nullptr, nullptr, nullptr, nullptr, C16, BLANKS},
    {"xtermish", nullptr, nullptr, nullptr, nullptr, C16, BLANKS},
    {nullptr, nullptr, nullptr, nullptr, nullptr, C16, BLANKS},
    {"", "", "", "", "", C16, BLANKS},
};

TEST(TerminalJudgement, TableOfEnvironments) {
    for (const Case& c : CASES) {
        Environment env;
        env.term = c.term;
        env.colorterm = c.colorterm;
        env.sty = c.sty;
        env.tmux = c.tmux;
        env.xterm_version = c.known;
        const auto traits = judge_terminal(env);
        const std::string name = std::string(c.term ? c.term : "(unset)") +
                                 " COLORTERM=" + (c.colorterm ? c.colorterm : "") +
                                 (c.sty ? " STY" : "") + (c.tmux ? " TMUX" : "") +
                                 (c.known ? " XTERM_VERSION" : "");
        EXPECT_EQ(traits.colours, c.colours) << name;
        EXPECT_EQ(traits.erase_fills, c.erase_fills) << name;
    }
}

// Each of the usual signs of a terminal with 256 colours alone, on a TERM
// that does not say so.
TEST(TerminalJudgement, TerminalsThatMakeThemselvesKnown) {
    for (const char* Environment::*sign : {&Environment::xterm_version, &Environment::vte_version,
                                           &Environment::term_program, &Environment::wt_session}) {
        Environment env;
        env.term = "xterm";
        env.*sign = "1";
        EXPECT_EQ(judge_terminal(env).colours, C256);
        env.term = "screen";  // inside GNU screen they speak of the terminal outside
        EXPECT_EQ(judge_terminal(env).colours, C16);
    }
}

}  // namespace
