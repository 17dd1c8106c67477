// The text console the programs draw and read through, modelled on the
// classic conio calls. It works on an in-memory Screen only; where keys come
// from and how a pause is spent is the Host's business, so the same program
// runs against a real terminal or a scripted keyboard.
#pragma once
#include <cstdint>

#include "shell/console/screen.h"

namespace shell {

// One key as getch delivers it: a character code, or 0 and a scan code.
struct Key {
    std::uint8_t code = 0;
    std::uint8_t scan = 0;
};

class Host {
public:
    virtual ~Host() = default;
    // Blocks for the next key. Returns false when no key will ever come again
    // (end of input, a signal to quit): the console then answers ESC for good.
    virtual bool read_key(Key& key) = 0;
    // Spends ms milliseconds; the screen must be up to date meanwhile.
    virtual void pause(unsigned ms) = 0;
    // Puts the screen as it stands before the user now, ahead of a step
    // that may take long.
    virtual void show() {}
};

// The screen every console call works on, and the host it reads keys from.
Screen& screen();
void set_host(Host* host);
// Back to a blank screen, whole-screen window, light grey on black.
void reset_console();
// True once the host has said no key will come again.
bool quit_requested();
// The screen as it stands shown now (Host::show).
void show_screen();

}  // namespace shell

// The console calls, under their classic names.
void window(int left, int top, int right, int bottom);
void clrscr();
void textcolor(int colour);
void textbackground(int colour);
void gotoxy(int x, int y);
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::uint8_t getch();
void _setcursortype(int type);
void delay(unsigned ms);

constexpr int _NOCURSOR = 0;
constexpr int _NORMALCURSOR = 2;
