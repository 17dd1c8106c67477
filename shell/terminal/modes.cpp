#include "shell/terminal/modes.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "shell/terminal/ansi.h"

namespace shell::term {
namespace {

termios saved;
int saved_fd = -1;
// Read by the crash handler: only modes that were changed are restored.
volatile std::sig_atomic_t raw_active = 0;
volatile std::sig_atomic_t alt_modes_on = 0, sync_on = 0;

// A stop request interrupts a wait for the terminal; the modes are set all the same.
bool set_modes(int when, const termios& modes) {
    int r;
    do r = tcsetattr(saved_fd, when, &modes);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

constexpr auto DISPLAY_RESET =
    join(SYNC_END, ATTRIBUTES_RESET, CURSOR_SHOW, CURSOR_LAST_ROW, "\r\n");

}  // namespace

bool save_modes(int fd) {
    if (tcgetattr(fd, &saved) != 0) return false;
    saved_fd = fd;
    return true;
}

bool raw_modes() {
    if (saved_fd < 0) return false;
    termios raw = saved;
    raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~OPOST;
    raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    raw_active = 1;
    return set_modes(TCSADRAIN, raw);
}

void restore_modes(bool drain, bool discard_input) {
    if (!raw_active) return;
    if (discard_input && !drain) tcflush(saved_fd, TCIFLUSH);
    const int when = !drain ? TCSANOW : discard_input ? TCSAFLUSH : TCSADRAIN;
    set_modes(when, saved);
    raw_active = 0;
}

void note_display_modes(bool alt_modes, bool sync) {
    alt_modes_on = alt_modes;
    sync_on = sync;
}

void restore_display(int fd) {
    if (!raw_active) return;
    // Nothing to do about a failed write here: this is the last word.
    [[maybe_unused]] ssize_t n = 0;
    if (alt_modes_on) n = write(fd, ALT_SENDS_ESC_RESTORE, sizeof ALT_SENDS_ESC_RESTORE - 1);
    if (sync_on) n = write(fd, SYNC_END, sizeof SYNC_END - 1);
    n = write(fd, DISPLAY_RESET.c_str(), DISPLAY_RESET.size());
    alt_modes_on = 0;
}

}  // namespace shell::term
