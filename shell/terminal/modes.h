// The terminal's modes: saved at the start, raw while the program runs,
// and given back on every way out. The restoring calls are safe inside a
// signal handler, so a crash gives the terminal back too.
#pragma once

namespace shell::term {

// Remembers the modes of fd; false when it has none (not a terminal).
bool save_modes(int fd);
// Raw: every byte as it comes, no echo, no signals from keys, no output
// processing (a line feed is only a line feed).
bool raw_modes();
// The saved modes again; drain: after the output already written.
// discard_input: keys typed ahead and not read are thrown away, not left
// for the shell.
void restore_modes(bool drain, bool discard_input = false);
// Which of the display's modes are in use and must be given back even on a
// crash: xterm's Alt modes, synchronized output.
void note_display_modes(bool alt_modes, bool sync);
// Alt keys, colours, cursor and synchronized output back to normal, the
// cursor on a fresh line below the screen.
void restore_display(int fd);

}  // namespace shell::term
