// The console's host in a web page: the screen goes out through the
// terminal's renderer to the page's xterm.js, keys come back as the bytes
// xterm.js sends and pass through the terminal's key decoder. A wait for a
// key gives the page back its event loop (ASYNCIFY) until the bytes come.
#pragma once
#include <cstdint>

#include "shell/console/console.h"
#include "shell/terminal/keydecoder.h"
#include "shell/terminal/render.h"

namespace shell::web {

class BrowserHost final : public Host {
public:
    BrowserHost();
    bool read_key(Key& key) override;
    void pause(unsigned ms) override;
    void show() override;

private:
    term::KeyDecoder decoder_;
    term::Renderer renderer_;
    std::uint8_t input_[256];
    char frame_[term::Renderer::FRAME_MAX];
};

}  // namespace shell::web
