// The console's host on a real terminal: keys from standard input through
// the decoder, the screen out through the renderer, flushed only when about
// to wait, and the signals that arrive meanwhile.
#pragma once
#include <cstddef>

#include "shell/console/console.h"
#include "shell/terminal/descriptors.h"
#include "shell/terminal/environment.h"
#include "shell/terminal/keydecoder.h"
#include "shell/terminal/render.h"

namespace shell::term {

// Which step of the start failed; errno tells why.
enum class StartFailure { NONE, SIGNALS, MODES };

class TerminalHost final : public Host {
public:
    // probe_utf8: the locale tells no character set (C, POSIX): whether the
    // terminal takes UTF-8 is found out, ASCII until it says so.
    TerminalHost(TerminalTraits traits, bool utf8, Descriptors fds = STANDARD_DESCRIPTORS,
                 bool probe_utf8 = false);

    // Raw mode and signals; on failure nothing is left changed.
    StartFailure start();
    // The last screen sent, the terminal as it was found, keys typed ahead
    // thrown away.
    void finish();
    bool read_key(Key& key) override;
    void pause(unsigned ms) override;
    void show() override;

private:
    unsigned handle_signals();
    void suspend();
    void resume();
    void check_size();
    void show_too_small(int cols, int rows);
    void alt_sends_esc(bool on);
    void flush();
    void answered(const KeyEvent& answer);
    std::size_t ask(char* out, std::size_t cap);
    void await_answers();
    void note_modes();
    void send(const char* bytes, std::size_t n);
    int hold_back();
    void wait_writable(bool bounded);
    void wait(int timeout_ms, bool for_input);
    void read_input();
    bool input_waiting() const;

    Descriptors fds_;
    KeyDecoder decoder_;
    Renderer renderer_;
    TerminalTraits traits_;
    bool probe_utf8_;
    bool quit_ = false;
    bool hung_up_ = false;  // writes must not block: the terminal may be gone
    bool gone_ = false;     // it is: nothing more is written
    bool small_ = false;
    bool alt_on_ = false;  // xterm's Alt modes are ours, the user's kept
    bool unread_ = false;  // the last read filled its buffer: more may wait
    bool asked_ = false;   // the question went with the first frame
    char frame_[Renderer::FRAME_MAX];
};

}  // namespace shell::term
