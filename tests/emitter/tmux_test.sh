#!/usr/bin/env bash
# vardek on a real terminal: tmux runs it in an 80x25 pane, the test sends
# keys and reads the pane back. Usage: tmux_test.sh PATH-TO-VARDEK
set -u
. "$(dirname "$0")/../tmux/lib.sh"

tm_init "$1"

TM_CASE="intro"
tm_run ./vardek
tm_wait_text "(Leertaste / Space)-Weiter im Programm" || tm_done
tm_wait_row 2 " *             npn-Emitterschaltungs-Berechnung (grob)                        *"

TM_CASE="schematic with the defaults"
tm_keys Space
tm_wait_text "Ausgangs-Impedanz" || tm_done
tm_wait_row 1 "               npn-Emitterschaltungs-Berechnung (grob)"
tm_wait_row 7 "           ││Iq             ┴──────o NFaus"
tm_wait_row 11 " NFein o───┼────────────█     Mit j wird Uc"
tm_wait_row 24 "         ──┴──             ──┴──┴──"
tm_wait_row 25 "     E12-Widerstands-Reihe oder E24-Widerstands-Reihe ==> Jetzt: E12"
tm_wait_cells 2 42 "5.0 V   "
tm_wait_cells 16 41 "0.3300 Kohm"
tm_wait_cells 20 41 "0.000 Kohm"
tm_wait_cells 2 66 "14.2"

TM_CASE="keys"
# Alt keys lower their quantities.
tm_keys M-b
tm_wait_cells 2 42 "4.9 V   "
tm_wait_cells 8 33 "½Ub=2.45 V"
tm_keys M-e
tm_wait_cells 16 41 "0.2700 Kohm"
tm_keys e
tm_wait_cells 16 41 "0.3300 Kohm"

# Keys outside the table change nothing; F1 is not P, Ctrl+Up not Up.
TM_CASE="ignored keys"
tm_expect_ignored e "Re= 0.3900 Kohm" M-e C-Up F1 x
tm_wait_cells 20 41 "0.000 Kohm"

# ESC: the exit screen stays after the program has ended.
TM_CASE="exit screen"
tm_keys Escape
tm_expect_exit 0
tm_wait_row 9 "            vardek - grobe Berechnung einer npn-Emitterschaltung"
tm_wait_row 10 "            Version 1.0.0 vom 24.12.2026"
for y in 1 2 8 11 12 24; do tm_wait_row "$y" ""; done
tm_check '[ "$(tm_cursor)" = "1 12 1" ]' "cursor $(tm_cursor), expected column 1 row 12, shown"

# The settings file, with Ub lowered once: 5.0 less the double 0.1.
TM_CASE="settings file"
tm_check '[ "$(stat -c %s vardek.rem 2>/dev/null)" = 201 ]' "vardek.rem: $(stat -c %s vardek.rem 2>&1), expected 201 bytes"
tm_check 'grep -q "Widerstaende usw.!" vardek.rem' "vardek.rem has no trailer"
tm_check '[ "$(tm_bytes vardek.rem 0 10)" = "c0 cc cc cc cc cc cc 9c 01 40" ]' "Ub in vardek.rem: $(tm_bytes vardek.rem 0 10)"
tm_check '[ "$(tm_bytes vardek.rem 10 10)" = "00 00 00 00 00 00 00 f4 04 40" ]' "ir1 in vardek.rem: $(tm_bytes vardek.rem 10 10)"

TM_CASE="second run reads the file"
tm_run ./vardek
tm_wait_text "(Leertaste / Space)-Weiter im Programm" || tm_done
tm_keys Space
tm_wait_cells 2 42 "4.9 V   "
tm_wait_cells 8 33 "½Ub=2.45 V"
tm_wait_cells 16 41 "0.3300 Kohm"
tm_keys Escape
tm_expect_exit 0

tm_done
