// The scan codes the key tables and the decoder share, against the PC
// keyboard's as written down here: a wrong one would pass every test that
// names the constant on both sides.
#include <gtest/gtest.h>

#include <cstdint>

#include "shell/console/keys.h"

namespace {

namespace scan = shell::scan;

// One row per key. The loop in the test sees only what is listed here, so a new scan constant goes
// unchecked until it gets a row.
struct Code {
    // Printed only when the comparison fails, to tell which row it was.
    const char* name;
    std::uint8_t value;
    // Written as a plain number; taken from scan:: it would equal value whatever the constant
    // held.
    std::uint8_t pc;
};

// clang-format off
const Code CODES[] = {
    {"Alt+Q", scan::ALT_Q, 0x10}, {"Alt+W", scan::ALT_W, 0x11}, {"Alt+E", scan::ALT_E, 0x12},
    {"Alt+R", scan::ALT_R, 0x13}, {"Alt+T", scan::ALT_T, 0x14}, {"Alt+Y", scan::ALT_Y, 0x15},
    {"Alt+U", scan::ALT_U, 0x16}, {"Alt+I", scan::ALT_I, 0x17}, {"Alt+O", scan::ALT_O, 0x18},
    {"Alt+P", scan::ALT_P, 0x19},
    {"Alt+A", scan::ALT_A, 0x1E}, {"Alt+S", scan::ALT_S, 0x1F}, {"Alt+D", scan::ALT_D, 0x20},
    {"Alt+F", scan::ALT_F, 0x21}, {"Alt+G", scan::ALT_G, 0x22}, {"Alt+H", scan::ALT_H, 0x23},
    {"Alt+J", scan::ALT_J, 0x24}, {"Alt+K", scan::ALT_K, 0x25}, {"Alt+L", scan::ALT_L, 0x26},
    {"Alt+Z", scan::ALT_Z, 0x2C}, {"Alt+X", scan::ALT_X, 0x2D}, {"Alt+C", scan::ALT_C, 0x2E},
    {"Alt+V", scan::ALT_V, 0x2F}, {"Alt+B", scan::ALT_B, 0x30}, {"Alt+N", scan::ALT_N, 0x31},
    {"Alt+M", scan::ALT_M, 0x32},
    {"Alt+1", scan::ALT_1, 0x78}, {"Alt+2", scan::ALT_2, 0x79},
    {"F1", scan::F1, 0x3B},       {"F11", scan::F11, 0x85},     {"F12", scan::F12, 0x86},
    {"Home", scan::HOME, 0x47},   {"Up", scan::UP, 0x48},       {"PgUp", scan::PGUP, 0x49},
    {"Left", scan::LEFT, 0x4B},   {"Right", scan::RIGHT, 0x4D}, {"End", scan::END, 0x4F},
    {"Down", scan::DOWN, 0x50},   {"PgDn", scan::PGDN, 0x51},   {"Insert", scan::INSERT, 0x52},
    {"Delete", scan::DELETE, 0x53},
    {"Ctrl+Up", scan::CTRL_UP, 0x8D}, {"Ctrl+Down", scan::CTRL_DOWN, 0x91},
    {"Alt+Up", scan::ALT_UP, 0x98},   {"Alt+Down", scan::ALT_DOWN, 0xA0},
    {"unknown", scan::UNKNOWN, 0},
};
// clang-format on

TEST(ScanCodes, EveryKeyHasThePcKeyboardsCode) {
    // EXPECT_EQ carries on after a mismatch, so one run reports every wrong key. The casts make
    // gtest print numbers: a uint8_t is a character type, and 0x47 would show up as 'G'.
    for (const Code& c : CODES) EXPECT_EQ(int(c.value), int(c.pc)) << c.name;
    // These two are ASCII characters, not scan codes, hence outside the table: Escape is 0x1B as a
    // character but 0x01 as a PC scan code.
    EXPECT_EQ(int(shell::ESC), 0x1B);
    EXPECT_EQ(int(shell::SPACE), 0x20);
}

}  // namespace
