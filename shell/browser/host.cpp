#include "shell/browser/host.h"

#include <emscripten.h>

#include <algorithm>

#include "shell/console/keys.h"

// The page's side (see web/page.js): each module is made with these hooks.
// clang-format off
EM_JS(void, npn_write, (const char* bytes, int n), {
    Module.npnWrite(HEAPU8.slice(bytes, bytes + n));
});
// Up to cap bytes of the keys typed, waiting at most timeout_ms for them
// (-1: until they come); the count, 0 when the time ran out.
EM_ASYNC_JS(int, npn_wait_keys, (std::uint8_t* out, int cap, int timeout_ms), {
    const bytes = await Module.npnKeys(timeout_ms);
    const n = Math.min(cap, bytes.length);
    HEAPU8.set(bytes.subarray(0, n), out);
    if (n < bytes.length) Module.npnUnread(bytes.subarray(n));
    return n;
});
EM_ASYNC_JS(void, npn_sleep, (unsigned ms), {
    await new Promise(resolve => setTimeout(resolve, ms));
});
// clang-format on

namespace shell::web {
namespace {

std::uint64_t now_ms() { return static_cast<std::uint64_t>(emscripten_get_now()); }

}  // namespace

// The page's terminal is xterm.js at 80 x 25: the exact colours in 24-bit,
// UTF-8, erasing in the current background; it draws each write whole, so
// frames need no synchronized output.
BrowserHost::BrowserHost() : renderer_(term::ColourMode::TRUECOLOR, true, true) {
    renderer_.resize(COLS, ROWS);
    renderer_.synchronize(false);
}

void BrowserHost::show() {
    const std::size_t n = renderer_.frame(screen(), frame_, sizeof frame_);
    if (n) npn_write(frame_, static_cast<int>(n));
}

bool BrowserHost::read_key(Key& key) {
    show();
    for (;;) {
        term::KeyEvent event;
        if (decoder_.next(event, now_ms())) {
            if (event.type == term::KeyEvent::KEY) {
                key = event.key;
                return true;
            }
            // Ctrl+C ends the program as ESC does; there is nothing to suspend.
            if (event.type == term::KeyEvent::QUIT) {
                key = Key{ESC, 0};
                return true;
            }
            continue;
        }
        const int wait = decoder_.wait_ms(now_ms());
        const int room = static_cast<int>(std::min(sizeof input_, decoder_.space()));
        const int n = npn_wait_keys(input_, room, wait);
        if (n > 0) decoder_.feed(input_, static_cast<std::size_t>(n), now_ms());
    }
}

void BrowserHost::pause(unsigned ms) {
    show();
    npn_sleep(ms);
}

}  // namespace shell::web
