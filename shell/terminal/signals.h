// Signals become events for the key loop: a handler only notes the signal
// and wakes the loop through a pipe. Every other signal that would end the
// process gives the terminal back and then takes its default action;
// SIGXFSZ is ignored, so a file-size limit makes the save fail instead.
#pragma once

namespace shell::term {

enum SignalEvent : unsigned {
    SIGNAL_QUIT = 1,     // SIGINT, SIGTERM, SIGXCPU, SIGPWR
    SIGNAL_HANGUP = 2,   // SIGHUP: the terminal may be gone
    SIGNAL_RESIZE = 4,   // SIGWINCH
    SIGNAL_STOP = 8,     // SIGTSTP from outside
    SIGNAL_RESUME = 16,  // SIGCONT
};

// out_fd: where a crash writes the display reset; the crash handler runs on
// a stack of its own, so even a stack overflow gives the terminal back.
bool install_signals(int out_fd);
void remove_signals();
// Readable when a signal has come, until drained.
int signal_fd();
void drain_signal_fd();
// The events since the last call (SignalEvent bits).
unsigned take_signals();
// The events noted and not yet taken, left for take_signals.
unsigned peek_signals();
// Stops the process as SIGTSTP would; returns once it is continued.
void stop_self();

}  // namespace shell::term
