#include "shell/terminal/host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdint>

#include "shell/console/keys.h"
#include "shell/terminal/ansi.h"
#include "shell/terminal/modes.h"
#include "shell/terminal/out.h"
#include "shell/terminal/signals.h"

namespace shell::term {
namespace {

constexpr int OUTPUT_GRACE_MS = 500;
// A character of two bytes in UTF-8, written where the first frame's
// clearing overwrites it: the cursor's column after it tells whether the
// terminal took it for one character.
constexpr char UTF8_PROBE[] = "\xc3\xa4";
constexpr int UTF8_COLUMN = 2;

constexpr auto TOO_SMALL_BEGIN =
    join(ATTRIBUTES_RESET, ERASE_SCREEN, CURSOR_HOME, CURSOR_HIDE, "Das Fenster ist zu klein: ");
constexpr auto TOO_SMALL_END = join(
    " Zeichen.\r\nBitte mindestens 80 x 25 Zeichen.\r\n"
    "(ESC) beendet das Programm.");

std::uint64_t now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
           static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

}  // namespace

TerminalHost::TerminalHost(TerminalTraits traits, bool utf8, Descriptors fds, bool probe_utf8)
    : fds_(fds),
      renderer_(traits.colours, utf8, traits.erase_fills),
      traits_(traits),
      probe_utf8_(probe_utf8) {
    decoder_.set_utf8(utf8);
    // Wrapped only where the terminal is known to show frames whole so:
    // unwrapped frames are right everywhere.
    renderer_.synchronize(traits.syncs);
}

StartFailure TerminalHost::start() {
    StartFailure failure = StartFailure::SIGNALS;
    if (install_signals(fds_.out)) {
        failure = StartFailure::MODES;
        if (save_modes(fds_.in) && raw_modes()) {
            alt_sends_esc(true);
            check_size();
            return StartFailure::NONE;
        }
    }
    const int error = errno;
    restore_modes(true);
    remove_signals();
    errno = error;
    return failure;
}

// In a small window the last screen stands as far as it fits, over the
// notice.
void TerminalHost::finish() {
    if (small_) renderer_.invalidate();
    send(frame_, renderer_.leave(screen(), frame_, sizeof frame_));
    alt_sends_esc(false);
    if (!hung_up_ && !quit_) await_answers();
    // After a stop request the terminal may not be reading: no waiting then.
    restore_modes(!hung_up_ && !quit_ && !gone_, true);
    remove_signals();
}

void TerminalHost::show() { flush(); }

bool TerminalHost::read_key(Key& key) {
    for (;;) {
        handle_signals();
        if (quit_) return false;
        KeyEvent event;
        if (decoder_.next(event, now_ms())) {
            // Keys on a screen the user cannot see are not acted on; ESC
            // still ends the program.
            if (event.type == KeyEvent::KEY && small_ && event.key.code != ESC) continue;
            if (event.type == KeyEvent::KEY) {
                key = event.key;
                return true;
            }
            if (event.type == KeyEvent::QUIT) {
                quit_ = true;
                return false;
            }
            if (event.type == KeyEvent::SUSPEND)
                suspend();
            else
                answered(event);
            continue;
        }
        // A burst of keys is taken in full before the screen is sent. A read
        // that did not fill its buffer took all there was: no need to ask.
        if (!unread_ || !input_waiting()) flush();
        wait(decoder_.wait_ms(now_ms()), true);
    }
}

// Keys typed meanwhile stay unread; a quit signal cuts the wait short.
void TerminalHost::pause(unsigned ms) {
    flush();
    const std::uint64_t end = now_ms() + ms;
    for (;;) {
        const unsigned events = handle_signals();
        if ((events & SIGNAL_QUIT) || hung_up_) return;
        if (events) flush();  // a resize or resume drew the screen afresh
        const std::uint64_t now = now_ms();
        if (now >= end) return;
        wait(static_cast<int>(end - now), false);
    }
}

unsigned TerminalHost::handle_signals() {
    const unsigned events = take_signals();
    if (events & SIGNAL_HANGUP) hung_up_ = true;
    if (events & SIGNAL_QUIT) quit_ = true;
    if (events & SIGNAL_STOP) suspend();
    if (events & SIGNAL_RESUME) resume();
    if (events & SIGNAL_RESIZE) check_size();
    return events;
}

void TerminalHost::suspend() {
    if (hung_up_) return;
    restore_display(fds_.out);
    alt_on_ = false;
    restore_modes(true);
    stop_self();
    resume();
}

// Whatever happened to the terminal meanwhile, it is drawn afresh.
void TerminalHost::resume() {
    if (hung_up_) return;
    raw_modes();
    alt_sends_esc(true);
    check_size();
}

void TerminalHost::check_size() {
    winsize ws{};
    const bool known = ioctl(fds_.out, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0;
    small_ = known && (ws.ws_col < COLS || ws.ws_row < ROWS);
    renderer_.resize(known ? ws.ws_col : COLS, known ? ws.ws_row : ROWS);
    if (small_) show_too_small(ws.ws_col, ws.ws_row);
}

// The notice names the size the window has and the one it needs.
void TerminalHost::show_too_small(int cols, int rows) {
    char text[sizeof SYNC_BEGIN + TOO_SMALL_BEGIN.size() + TOO_SMALL_END.size() + sizeof SYNC_END +
              16];
    Out out(text, sizeof text);
    if (renderer_.synchronized()) out.put(SYNC_BEGIN);
    out.put(TOO_SMALL_BEGIN.c_str());
    out.num(static_cast<unsigned>(cols));
    out.put(" x ");
    out.num(static_cast<unsigned>(rows));
    out.put(TOO_SMALL_END.c_str());
    if (renderer_.synchronized()) out.put(SYNC_END);
    send(text, out.size());
}

// Saved only where not saved already: a second save would keep our own
// setting as the user's.
void TerminalHost::alt_sends_esc(bool on) {
    if (on == alt_on_ || !traits_.alt_modes) return;
    if (on) {
        send(ALT_SENDS_ESC_ON.c_str(), ALT_SENDS_ESC_ON.size());
    } else {
        send(ALT_SENDS_ESC_RESTORE, sizeof ALT_SENDS_ESC_RESTORE - 1);
    }
    alt_on_ = on;
    note_modes();
}

void TerminalHost::note_modes() { note_display_modes(alt_on_, renderer_.synchronized()); }

void TerminalHost::flush() {
    if (small_ || gone_) return;
    std::size_t n = 0;
    if (!asked_) {
        n = ask(frame_, sizeof frame_);
        asked_ = true;
    }
    n += renderer_.frame(screen(), frame_ + n, sizeof frame_ - n);
    send(frame_, n);
}

// The one question, where the locale tells no character set and nothing
// else can: whether the terminal takes UTF-8. It goes with the first frame.
std::size_t TerminalHost::ask(char* buf, std::size_t cap) {
    if (!probe_utf8_) return 0;
    Out out(buf, cap);
    out.put(CURSOR_HOME);
    out.put(UTF8_PROBE);
    out.put(ASK_CURSOR);
    decoder_.ask_cursor(now_ms());
    return out.size();
}

// A terminal that took the probe for one character takes UTF-8: the screen
// is drawn again in it. Other answers were asked by someone else.
void TerminalHost::answered(const KeyEvent& answer) {
    if (answer.type != KeyEvent::CURSOR_REPORT) return;
    if (!probe_utf8_ || answer.column != UTF8_COLUMN) return;
    probe_utf8_ = false;
    decoder_.set_utf8(true);
    renderer_.use_utf8();
}

// An answer still on its way would land in the shell's input after the
// program. What is read already is decoded first; then the wait ends the
// moment the answer is whole, or when it is no longer due. Keys typed
// ahead are dropped.
void TerminalHost::await_answers() {
    for (;;) {
        KeyEvent event;
        while (decoder_.next(event, now_ms())) {
        }
        const std::uint64_t now = now_ms();
        if (!decoder_.awaiting(now) || gone_ || quit_ || hung_up_) return;
        wait(static_cast<int>(decoder_.answer_due() - now), true);
    }
}

// Once the program is to end, output waits at most OUTPUT_GRACE_MS for a
// terminal that does not read; a stop request interrupts a write that waits.
void TerminalHost::send(const char* bytes, std::size_t n) {
    if (gone_ || n == 0) return;
    int flags = -1;
    if (hung_up_ || quit_) flags = hold_back();
    while (n > 0 && !gone_) {
        const ssize_t w = write(fds_.out, bytes, n);
        const int error = w < 0 ? errno : 0;
        if (w > 0) {
            bytes += w;
            n -= static_cast<std::size_t>(w);
        } else if (w == 0 || (error != EINTR && error != EAGAIN)) {
            gone_ = true;
            break;
        }
        if (n == 0) break;
        // Cut short: by a stop request, maybe, which must not wait on.
        if (flags < 0 && (peek_signals() & SIGNAL_QUIT)) {
            quit_ = true;
            flags = hold_back();
        }
        if (error == EAGAIN) wait_writable(flags >= 0);
    }
    if (flags >= 0) fcntl(fds_.out, F_SETFL, flags);
}

// Non-blocking output from now on; returns the flags to put back.
int TerminalHost::hold_back() {
    const int flags = fcntl(fds_.out, F_GETFL);
    if (flags >= 0) fcntl(fds_.out, F_SETFL, flags | O_NONBLOCK);
    return flags;
}

// Output left non-blocking by someone else is waited for, never dropped
// part-way; a hung-up terminal or one that does not read at the end is given up.
void TerminalHost::wait_writable(bool bounded) {
    if (hung_up_) {
        gone_ = true;
        return;
    }
    pollfd fd{fds_.out, POLLOUT, 0};
    if (poll(&fd, 1, bounded ? OUTPUT_GRACE_MS : -1) == 0) gone_ = true;
}

bool TerminalHost::input_waiting() const {
    pollfd fd{fds_.in, POLLIN, 0};
    return poll(&fd, 1, 0) > 0;
}

void TerminalHost::wait(int timeout_ms, bool for_input) {
    pollfd fds[2] = {{signal_fd(), POLLIN, 0}, {fds_.in, POLLIN, 0}};
    if (poll(fds, for_input ? 2 : 1, timeout_ms) <= 0) return;
    if (fds[0].revents) drain_signal_fd();
    if (for_input && fds[1].revents) read_input();
}

// End of input and a read error both end the program like ESC.
void TerminalHost::read_input() {
    std::uint8_t bytes[512];
    const std::size_t room = decoder_.space() < sizeof bytes ? decoder_.space() : sizeof bytes;
    if (room == 0) {
        unread_ = true;
        return;
    }
    const ssize_t n = read(fds_.in, bytes, room);
    unread_ = n > 0 && static_cast<std::size_t>(n) == room;
    if (n > 0) {
        decoder_.feed(bytes, static_cast<std::size_t>(n), now_ms());
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        quit_ = true;
        if (n < 0 && errno == EIO) hung_up_ = true;
    }
}

}  // namespace shell::term
