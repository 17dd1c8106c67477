// The diff flush: compares the console's screen with what the terminal
// already shows and encodes only the changes, as cheaply as it can, into one
// buffer for one write. Pure: it produces bytes and knows no file.
#pragma once
#include <cstddef>

#include "shell/console/screen.h"
#include "shell/terminal/painter.h"

namespace shell::term {

class Renderer {
public:
    explicit Renderer(ColourMode mode = ColourMode::ANSI16, bool utf8 = true,
                      bool erase_fills = true);

    // Encodes what must change for the terminal to show back, and updates
    // the picture of the terminal. Returns the bytes written to out (at most
    // cap; the buffer is sized so a full repaint always fits: FRAME_MAX).
    std::size_t frame(const Screen& back, char* out, std::size_t cap);
    // The terminal's contents are unknown (first frame, resize, resume):
    // the next frame clears it and repaints everything.
    void invalidate();
    // Bytes that leave the terminal as it was found: colours reset, cursor
    // shown, placed at the console's cursor.
    std::size_t leave(const Screen& back, char* out, std::size_t cap);
    // The terminal's size; invalidates. Only a terminal of exactly 80 x 25
    // is cleared in a colour of the screen (elsewhere that colour would
    // fill the rest too).
    void resize(int cols, int rows);
    // Frames wrapped in synchronized output (the default) or not.
    void synchronize(bool on) { sync_ = on; }
    bool synchronized() const { return sync_; }
    // UTF-8 from now on, where the terminal turned out to take it; the next
    // frame repaints.
    void use_utf8();

    // Every cell in 24-bit colour with both colours changed, plus motion.
    static constexpr std::size_t FRAME_MAX = 128 * 1024;

private:
    std::size_t render(const Screen& back, char* out, std::size_t cap, bool leaving);
    const Screen& as_shown(const Screen& back);
    std::size_t encode(Painter& painter, const Screen& back, char* out, std::size_t cap,
                       bool leaving);

    // What the terminal shows, and a copy to weigh a full repaint against
    // the diff. Fixed-size: nothing is allocated per frame.
    Painter live_, trial_;
    bool sync_ = true;
    bool utf8_;
    // The screen with its stand-ins, where the terminal takes no UTF-8.
    Screen shown_;
};

}  // namespace shell::term
