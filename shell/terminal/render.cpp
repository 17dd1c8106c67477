#include "shell/terminal/render.h"

#include <cstring>

#include "shell/terminal/ansi.h"
#include "shell/terminal/glyphs.h"
#include "shell/terminal/out.h"

namespace shell::term {
namespace {

// From this many changed cells on (a new screen, say), a full repaint may
// come cheaper than the diff: both are tried.
constexpr int REPAINT_TRY = 300;

}  // namespace

Renderer::Renderer(ColourMode mode, bool utf8, bool erase_fills)
    : live_(mode, utf8, erase_fills), trial_(mode, utf8, erase_fills), utf8_(utf8) {}

void Renderer::invalidate() { live_.invalidate(); }

void Renderer::use_utf8() {
    utf8_ = true;
    live_.use_utf8();
    trial_.use_utf8();
    live_.invalidate();
}
void Renderer::resize(int cols, int rows) { live_.resize(cols, rows); }

std::size_t Renderer::frame(const Screen& back, char* out, std::size_t cap) {
    return render(as_shown(back), out, cap, false);
}

std::size_t Renderer::leave(const Screen& back, char* out, std::size_t cap) {
    return render(as_shown(back), out, cap, true);
}

const Screen& Renderer::as_shown(const Screen& back) {
    if (utf8_) return back;
    with_stand_ins(back, shown_, false);
    return shown_;
}

std::size_t Renderer::render(const Screen& back, char* out, std::size_t cap, bool leaving) {
    const bool weigh = live_.valid() && live_.survey(back) >= REPAINT_TRY;
    if (weigh) trial_ = live_;
    std::size_t n = encode(live_, back, out, cap, leaving);
    if (!weigh) return n;
    trial_.repaint();
    const std::size_t m = encode(trial_, back, out + n, cap - n, leaving);
    if (m == 0 || m >= n) return n;
    std::memmove(out, out + n, m);
    live_ = trial_;
    return m;
}

// One frame, in synchronized output where wanted; nothing at all when
// nothing changed.
// What does not fit is not sent: the terminal is then repainted next time.
std::size_t Renderer::encode(Painter& painter, const Screen& back, char* buf, std::size_t cap,
                             bool leaving) {
    Out out(buf, cap);
    if (sync_) out.put(SYNC_BEGIN);
    const std::size_t empty = out.size();
    if (leaving) {
        painter.leave(out, back);
    } else {
        painter.paint(out, back);
    }
    if (out.size() == empty) return 0;
    if (sync_) out.put(SYNC_END);
    if (!out.overflow()) return out.size();
    painter.invalidate();
    return 0;
}

}  // namespace shell::term
