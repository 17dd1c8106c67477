// Key codes as getch delivers them. A key without a character code comes as
// 0 followed by one of these scan codes.
#pragma once
#include <cstdint>

namespace shell::scan {

// clang-format off
constexpr std::uint8_t ALT_Q = 16, ALT_W = 17, ALT_E = 18, ALT_R = 19, ALT_T = 20,
                       ALT_Y = 21, ALT_U = 22, ALT_I = 23, ALT_O = 24, ALT_P = 25;
constexpr std::uint8_t ALT_A = 30, ALT_S = 31, ALT_D = 32, ALT_F = 33, ALT_G = 34,
                       ALT_H = 35, ALT_J = 36, ALT_K = 37, ALT_L = 38;
constexpr std::uint8_t ALT_Z = 44, ALT_X = 45, ALT_C = 46, ALT_V = 47, ALT_B = 48,
                       ALT_N = 49, ALT_M = 50;
constexpr std::uint8_t ALT_1 = 120, ALT_2 = 121;  // Alt+3 ... Alt+0 follow up to 129

constexpr std::uint8_t F1 = 59;  // F2 ... F10 follow up to 68
constexpr std::uint8_t HOME = 71, UP = 72, PGUP = 73, LEFT = 75, RIGHT = 77,
                       END = 79, DOWN = 80, PGDN = 81, INSERT = 82, DELETE = 83;
// clang-format on
constexpr std::uint8_t F11 = 133, F12 = 134;
constexpr std::uint8_t CTRL_UP = 141, CTRL_DOWN = 145;
constexpr std::uint8_t ALT_UP = 152, ALT_DOWN = 160;
// A sequence the console knows no key for.
constexpr std::uint8_t UNKNOWN = 0;

}  // namespace shell::scan

namespace shell {
constexpr std::uint8_t ESC = 27;
constexpr std::uint8_t SPACE = 32;
}  // namespace shell
