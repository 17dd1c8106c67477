#!/usr/bin/env bash
# tigrun on a real terminal: an 80x25 tmux pane, keys sent as a user types
# them, the screen read back. Usage: tmux_test.sh PATH-TO-tigrun
set -u
. "$(dirname "$0")/../tmux/lib.sh"

tm_init "$1"

# Value fields as row, first column and width.
RC="6 37 15"
IC="6 18 13"
RV="15 16 15"
M="20 8 8"
UB_TOP="3 46 8"
UB_RIGHT="9 49 8"
# Waits until field F reads TEXT (trailing blanks cut).
field() { local f=($1); tm_wait_cells "${f[0]}" "${f[1]}" "$2" "${f[2]}"; }

TM_CASE="intro"
tm_run ./tigrun
tm_wait_text "(Leertaste / Space)-Weiter im Programm" || tm_done
tm_wait_text "Cousor-Tasten ↑ und ↓"

TM_CASE="schematic with the defaults"
tm_keys Space
tm_wait_text "U Schalt (ein/aus)" || tm_done
tm_wait_row 1 "                      npn-Schaltstufen-Berechnung (grob)"
field "$RC" "1.000 Kohm"
field "$M" "116.667"

TM_CASE="Rc: +1, +10, +1000, -1"
tm_keys Up
field "$RC" "1.001 Kohm"
tm_keys M-Up
field "$RC" "1.011 Kohm"
tm_keys C-Up
field "$RC" "2.011 Kohm"
tm_keys Down
field "$RC" "2.010 Kohm"
field "$IC" "2.388 mA"
tm_keys M-Down
field "$RC" "2.000 Kohm"
tm_keys C-Down
field "$RC" "1.000 Kohm"
tm_keys C-Up
field "$RC" "2.000 Kohm"
tm_keys Up Up Up Up Up Up Up Up Up Up Down
field "$RC" "2.009 Kohm"
tm_keys M-Up
field "$RC" "2.019 Kohm"

TM_CASE="Alt+B lowers Ub in both of its fields, r raises Rv one E24 step"
tm_keys M-b
field "$UB_TOP" "4.9 V"
field "$UB_RIGHT" "4.9 V"
tm_keys r
field "$RV" "1.100 Kohm"

TM_CASE="keys outside the table change nothing"
tm_expect_ignored r "1.200 Kohm" M-r x Left Right F1
field "$RC" "2.019 Kohm"
field "$RV" "1.100 Kohm"

TM_CASE="ESC"
tm_keys Escape
tm_wait_text "tigrun - grobe Berechnung einer npn-Schaltstufe"
tm_expect_exit 0

# The settings file: 158 bytes, Rc = 2019 in 80 bits at offset 30.
TM_CASE="settings file"
tm_check '[ "$(stat -c %s tigrun.rem 2>/dev/null)" = 158 ]' "tigrun.rem: $(stat -c %s tigrun.rem 2>&1), expected 158 bytes"
# 2019 = 0x7E3: significand 0x7E3 << 53, exponent 16383 + 10.
tm_check '[ "$(tm_bytes tigrun.rem 30 10)" = "00 00 00 00 00 00 60 fc 09 40" ]' "Rc bytes $(tm_bytes tigrun.rem 30 10)"

TM_CASE="second run reads the file"
tm_run ./tigrun
tm_wait_text "(Leertaste / Space)-Weiter im Programm" || tm_done
tm_keys Space
field "$RC" "2.019 Kohm"
field "$RV" "1.100 Kohm"
field "$UB_TOP" "4.9 V"
tm_keys Escape
tm_expect_exit 0

tm_done
