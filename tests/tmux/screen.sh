#!/usr/bin/env bash
# The programs in GNU screen with its defaults (no erasing in the background
# colour, 24-bit colour misread): the screen's session in a tmux pane shows
# the schematic screen cell for cell and colour for colour as the program
# alone in tmux does, at 16 and at 256 colours, and with COLORTERM=truecolor
# inherited from outside nothing of 24-bit colour comes through.
# Usage: screen.sh PATH-TO-PROGRAM
set -u
. "$(dirname "$0")/lib.sh"

prog=$1
name=$(basename "$prog")
if ! command -v screen >/dev/null; then
    echo "skipped: no screen"
    exit 77
fi
tm_init "$prog"
# Its own socket directory, as for tmux; only the start-up notice off.
export SCREENDIR="$TM_DIR/.screen"
mkdir -m 700 "$SCREENDIR"
echo "startup_message off" >.screenrc

# The schematic screen, with its colours, of the program started by
# tm_run ARGS..., into the file FILE.
schematic() {
    local file=$1
    shift
    rm -f "$name.rem"
    tm_run "$@"
    tm_wait_text "Leertaste" || return 1
    tm_keys Space
    tm_wait_gone "Leertaste"
    sleep 0.5
    tm_screen_en >"$file"
}

for term in screen screen-256color; do
    TM_CASE="in GNU screen, TERM=$term"
    # STY alone makes the program write blanks as in screen: tmux's capture
    # leaves out what was erased at the end of a row.
    schematic alone STY=none TERM=$term "./$name"
    want=$(tm_colour_cells <alone)
    tm_keys Escape
    tm_wait_exit
    # The tmux pane is the terminal outside: 256 colours.
    schematic inside TERM=screen-256color COLORTERM=truecolor screen -c .screenrc -S "s$term" env TERM=$term "./$name"
    got=$(tm_colour_cells <inside)
    tm_check '[ "$(grep -c " 47 \| 48;5;248 " <<<"$want")" -gt 1000 ]' "no grey drawing area in the program alone"
    if [ "$got" != "$want" ]; then
        tm_fail "cells in GNU screen other than of the program alone (row column background foreground)"
        diff <(echo "$want") <(echo "$got") | head -20
    fi
    tm_check '! grep -q "[34]8;2;" inside' "24-bit colour inside GNU screen"
    tm_keys Escape
    tm_expect_exit 0
done

tm_done
