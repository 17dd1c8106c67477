#include "shell/terminal/environment.h"

#include <gtest/gtest.h>

namespace {

using shell::term::ColourMode;
using shell::term::Environment;
using shell::term::judge_terminal;

constexpr ColourMode C16 = ColourMode::ANSI16, C256 = ColourMode::ANSI256,
                     C24 = ColourMode::TRUECOLOR;
constexpr bool ERASE = true, BLANKS = false;
constexpr bool ALT = true, NO_ALT = false;     // xterm's Alt modes sent
constexpr bool SYNC = true, UNSYNCED = false;  // frames wrapped in synchronized output
constexpr bool ADDR = true, DUMB = false;      // cursor addressing

struct Case {
    const char* term;
    const char* colorterm;
    const char* sty;
    const char* tmux;
    const char* known;  // XTERM_VERSION, the sign of a terminal that makes itself known
    ColourMode colours;
    bool erase_fills;
    bool alt_modes = ALT;
    bool syncs = UNSYNCED;
    bool addresses = ADDR;
};

constexpr const char* TMUX = "/tmp/tmux-0/default,1,0";
constexpr const char* STY = "1234.pts-0.host";
constexpr const char* XTERM = "XTerm(379)";

// clang-format off
const Case CASES[] = {
    // term                colorterm    sty      tmux     known  colours erase   alt     sync    addressing
    // every xterm has 256 colours, but for the entries that say otherwise
    {"xterm",              nullptr,     nullptr, nullptr, nullptr, C256, ERASE},
    {"xterm",              nullptr,     nullptr, nullptr, XTERM,   C256, ERASE},
    {"xterm-256color",     nullptr,     nullptr, nullptr, nullptr, C256, ERASE},
    {"xterm-256color",     "truecolor", nullptr, nullptr, nullptr, C24,  ERASE},
    {"xterm",              "yes",       nullptr, nullptr, nullptr, C256, ERASE},
    {"xterm-new",          nullptr,     nullptr, nullptr, nullptr, C256, ERASE},
    {"xterm-mono",         nullptr,     nullptr, nullptr, nullptr, C16,  ERASE},
    {"xterm-color",        nullptr,     nullptr, nullptr, nullptr, C16,  ERASE},
    {"xterm-8color",       nullptr,     nullptr, nullptr, nullptr, C16,  ERASE},
    {"xterm-16color",      nullptr,     nullptr, nullptr, nullptr, C16,  ERASE},
    {"xterm-16color",      nullptr,     nullptr, nullptr, XTERM,   C256, ERASE},
    // kitty calls itself xterm but has no Alt modes; it shows frames whole
    {"xterm-kitty",        "24bit",     nullptr, nullptr, nullptr, C24,  ERASE,  NO_ALT, SYNC},
    {"xtermish",           nullptr,     nullptr, nullptr, nullptr, C16,  BLANKS, NO_ALT},
    {"st",                 nullptr,     nullptr, nullptr, nullptr, C16,  ERASE,  NO_ALT},
    {"st-256color",        nullptr,     nullptr, nullptr, nullptr, C256, ERASE,  NO_ALT},
    {"linux",              nullptr,     nullptr, nullptr, nullptr, C16,  ERASE,  NO_ALT},
    {"linux",              "truecolor", nullptr, nullptr, "x",     C16,  ERASE,  ALT},
    {"rxvt-unicode-256color", nullptr,  nullptr, nullptr, nullptr, C256, ERASE,  NO_ALT},
    {"foot",               nullptr,     nullptr, nullptr, nullptr, C16,  ERASE,  NO_ALT, SYNC},
    {"wezterm",            nullptr,     nullptr, nullptr, nullptr, C16,  ERASE,  NO_ALT, SYNC},
    {"alacritty",          "truecolor", nullptr, nullptr, nullptr, C24,  ERASE,  NO_ALT},
    // mlterm has 256 colours and says so by TERM or by MLTERM
    {"mlterm",             nullptr,     nullptr, nullptr, nullptr, C256, BLANKS, NO_ALT},
    {"mlterm-256color",    nullptr,     nullptr, nullptr, nullptr, C256, BLANKS, NO_ALT},
    // GNU screen: never 24-bit, never erasing; only its own TERM counts,
    // but XTERM_VERSION from outside still sends the Alt modes through
    {"screen",             nullptr,     STY,     nullptr, nullptr, C16,  BLANKS, NO_ALT},
    {"screen",             "truecolor", STY,     nullptr, XTERM,   C16,  BLANKS, ALT},
    {"screen-256color",    "truecolor", STY,     nullptr, nullptr, C256, BLANKS, NO_ALT},
    {"screen.xterm-256color", nullptr,  nullptr, nullptr, nullptr, C256, BLANKS, NO_ALT},
    {"screen",             nullptr,     nullptr, nullptr, nullptr, C16,  BLANKS, NO_ALT},
    {"xterm",              nullptr,     STY,     nullptr, nullptr, C256, BLANKS},
    // tmux: "screen" is its own TERM there, unless STY says screen too.
    {"screen",             nullptr,     nullptr, TMUX,    nullptr, C16,  ERASE,  NO_ALT},
    {"screen",             "truecolor", nullptr, TMUX,    nullptr, C24,  ERASE,  NO_ALT},
    {"tmux-256color",      nullptr,     nullptr, TMUX,    nullptr, C256, ERASE,  NO_ALT},
    {"screen",             nullptr,     STY,     TMUX,    nullptr, C16,  BLANKS, NO_ALT},
    // Terminals not known to erase in colour: blanks.
    {"vt100",              nullptr,     nullptr, nullptr, nullptr, C16,  BLANKS, NO_ALT},
    {nullptr,              nullptr,     nullptr, nullptr, nullptr, C16,  BLANKS, NO_ALT},
    {"",                   "",          "",      "",      "",      C16,  BLANKS, NO_ALT},
    // no cursor addressing: the program does not start
    {"dumb",               nullptr,     nullptr, nullptr, nullptr, C16,  BLANKS, NO_ALT, UNSYNCED, DUMB},
    {"emacs",              nullptr,     nullptr, nullptr, nullptr, C16,  BLANKS, NO_ALT, UNSYNCED, DUMB},
    {"dumbo",              nullptr,     nullptr, nullptr, nullptr, C16,  BLANKS, NO_ALT},
};
// clang-format on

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
        EXPECT_EQ(traits.alt_modes, c.alt_modes) << name;
        EXPECT_EQ(traits.syncs, c.syncs) << name;
        EXPECT_EQ(traits.addresses, c.addresses) << name;
        // Nothing is asked where the locale names a character set; in the
        // C locale the cursor after a UTF-8 character, and that alone.
        EXPECT_FALSE(traits.asks_cursor) << name;
        env.charset_told = false;
        const auto in_c = judge_terminal(env);
        EXPECT_TRUE(in_c.asks_cursor) << name << " in the C locale";
        EXPECT_EQ(in_c.colours, c.colours) << name << " in the C locale";
        EXPECT_EQ(in_c.erase_fills, c.erase_fills) << name << " in the C locale";
    }
}

// Each of the usual signs of a terminal with 256 colours alone, on a TERM
// that does not say so.
TEST(TerminalJudgement, TerminalsThatMakeThemselvesKnown) {
    for (const char* Environment::*sign :
         {&Environment::xterm_version, &Environment::vte_version, &Environment::term_program,
          &Environment::wt_session, &Environment::mlterm}) {
        Environment env;
        env.term = "vt220";
        env.*sign = "1";
        EXPECT_EQ(judge_terminal(env).colours, C256);
        env.term = "screen";  // inside GNU screen they speak of the terminal outside
        EXPECT_EQ(judge_terminal(env).colours, C16);
    }
}

}  // namespace
