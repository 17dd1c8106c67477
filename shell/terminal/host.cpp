#include "shell/terminal/host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "shell/terminal/modes.h"
#include "shell/terminal/signals.h"

namespace shell::term {
namespace {

constexpr int IN = 0, OUT = 1;
constexpr int OUTPUT_GRACE_MS = 500;

constexpr char TOO_SMALL[] =
    "\x1b[?2026h\x1b[0m\x1b[2J\x1b[H\x1b[?25l"
    "Das Fenster ist zu klein: bitte mindestens 80 x 25 Zeichen.\x1b[?2026l";
// Where the screen cannot be drawn at the end: only the terminal restored.
constexpr char PLAIN_LEAVE[] = "\x1b[0m\x1b[?25h\r\n";

std::uint64_t now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

}  // namespace

StartFailure TerminalHost::start() {
    StartFailure failure = StartFailure::SIGNALS;
    if (install_signals(OUT)) {
        failure = StartFailure::MODES;
        if (save_modes(IN) && raw_modes()) {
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

void TerminalHost::finish() {
    if (small_) {
        send(PLAIN_LEAVE, sizeof PLAIN_LEAVE - 1);
    } else {
        send(frame_, renderer_.leave(screen(), frame_, sizeof frame_));
    }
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
            if (event.type == KeyEvent::KEY) {
                key = event.key;
                return true;
            }
            if (event.type == KeyEvent::QUIT) {
                quit_ = true;
                return false;
            }
            suspend();
            continue;
        }
        // A burst of keys is taken in full before the screen is sent.
        if (!input_waiting()) flush();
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
    restore_display(OUT);
    restore_modes(true);
    stop_self();
    resume();
}

// Whatever happened to the terminal meanwhile, it is drawn afresh.
void TerminalHost::resume() {
    if (hung_up_) return;
    raw_modes();
    check_size();
}

void TerminalHost::check_size() {
    winsize ws{};
    const bool known = ioctl(OUT, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0;
    small_ = known && (ws.ws_col < COLS || ws.ws_row < ROWS);
    renderer_.resize(known ? ws.ws_col : COLS, known ? ws.ws_row : ROWS);
    if (small_) send(TOO_SMALL, sizeof TOO_SMALL - 1);
}

void TerminalHost::flush() {
    if (small_ || gone_) return;
    send(frame_, renderer_.frame(screen(), frame_, sizeof frame_));
}

// Once the program is to end, output waits at most OUTPUT_GRACE_MS for a
// terminal that does not read; a stop request interrupts a write that waits.
void TerminalHost::send(const char* bytes, std::size_t n) {
    if (gone_ || n == 0) return;
    int flags = -1;
    if (hung_up_ || quit_) flags = hold_back();
    while (n > 0 && !gone_) {
        const ssize_t w = write(OUT, bytes, n);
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
    if (flags >= 0) fcntl(OUT, F_SETFL, flags);
}

// Non-blocking output from now on; returns the flags to put back.
int TerminalHost::hold_back() {
    const int flags = fcntl(OUT, F_GETFL);
    if (flags >= 0) fcntl(OUT, F_SETFL, flags | O_NONBLOCK);
    return flags;
}

// Output left non-blocking by someone else is waited for, never dropped
// part-way; a hung-up terminal or one that does not read at the end is given up.
void TerminalHost::wait_writable(bool bounded) {
    if (hung_up_) {
        gone_ = true;
        return;
    }
    pollfd fd{OUT, POLLOUT, 0};
    if (poll(&fd, 1, bounded ? OUTPUT_GRACE_MS : -1) == 0) gone_ = true;
}

bool TerminalHost::input_waiting() const {
    pollfd fd{IN, POLLIN, 0};
    return poll(&fd, 1, 0) > 0;
}

void TerminalHost::wait(int timeout_ms, bool for_input) {
    pollfd fds[2] = {{signal_fd(), POLLIN, 0}, {IN, POLLIN, 0}};
    if (poll(fds, for_input ? 2 : 1, timeout_ms) <= 0) return;
    if (fds[0].revents) drain_signal_fd();
    if (for_input && fds[1].revents) read_input();
}

// End of input and a read error both end the program like ESC.
void TerminalHost::read_input() {
    std::uint8_t bytes[512];
    const std::size_t room = decoder_.space() < sizeof bytes ? decoder_.space() : sizeof bytes;
    if (room == 0) return;
    const ssize_t n = read(IN, bytes, room);
    if (n > 0) {
        decoder_.feed(bytes, static_cast<std::size_t>(n), now_ms());
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        quit_ = true;
        if (n < 0 && errno == EIO) hung_up_ = true;
    }
}

}  // namespace shell::term
