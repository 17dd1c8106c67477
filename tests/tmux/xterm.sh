#!/usr/bin/env bash
# The programs in xterm with its default resources (Alt sends an 8-bit
# character there unless a program turns on modes 1036/1039): Alt+letter,
# Alt+digit, for tigrun Alt/Ctrl+Up/Down, typed as a user types them; the
# value fields read back from what the xterm showed; after ESC the xterm's
# meta modes as they were.
# Usage: xterm.sh PATH-TO-PROGRAM
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/x11.sh"

prog=$1
name=$(basename "$prog")
# Per program: the keys after Space, and what the screen shows then.
case $name in
    vardek) keys=(b b alt+b alt+b alt+b alt+1 alt+e)
            shown=("+Ub=4.9 V" "82.0000 Kohm" "Re= 0.2700 Kohm") ;;
    solmir) keys=(alt+b alt+1 alt+v)
            shown=("+Ub=4.9 V" "180.0000 Kohm" "gemessen = 390") ;;
    tigrun) keys=(Up alt+Up ctrl+Up alt+Down Down alt+b r)
            shown=("2.000 Kohm" "4.9 V" "1.100 Kohm") ;;
    *) echo "xterm.sh: nothing known of $name" >&2; exit 2 ;;
esac

tm_init "$prog"
xt_init

TM_CASE="keys in xterm with its defaults"
xt_run "./$name"
xt_wait_log "Leertaste" || tm_done
xt_keys space
xt_keys "${keys[@]}"
sleep 1
xt_show
for text in "${shown[@]}"; do tm_wait_text "$text"; done
pane=$TM_PANE

TM_CASE="ESC gives the xterm's modes back"
xt_keys Escape
tm_poll test -s "$TM_DIR/.status" || tm_fail "the program did not end on ESC"
tm_check '[ "$(cat "$TM_DIR/.status")" = 0 ]' "exit status $(cat "$TM_DIR/.status")"
tm_check '[ "$(xt_modes_before)" = "$(printf "?1036;2\$\n?1039;2\$")" ]' "modes before: $(xt_modes_before | tr '\n' ' ')"
tm_check '[ "$(xt_modes_after)" = "$(xt_modes_before)" ]' "modes after: $(xt_modes_after | tr '\n' ' ')"
tm_check '[ -s "$name.rem" ]' "no settings written"

tm_done
