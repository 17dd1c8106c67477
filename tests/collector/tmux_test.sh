#!/usr/bin/env bash
# solmir on a real terminal: an 80x25 tmux pane, keys sent as a user types
# them, the screen read back as text.
# Usage: tmux_test.sh PATH-TO-SOLMIR
set -u
. "$(dirname "$0")/../tmux/lib.sh"

tm_init "$1"

INTRO="(Leertaste / Space)-Weiter im Programm"

# Row Y must hold TEXT right after the switch to bright yellow (16 colours).
expect_yellow() {
    tm_screen_e | sed -n "$1p" | grep -qF -- $'\e[93m'"$2" || tm_fail "row $1: $2 not yellow"
}

TM_CASE="first run, no settings file yet: intro"
tm_run ./solmir
tm_wait_text "$INTRO" || tm_done
tm_wait_text "npn-Kollektorschaltungs-Berechnung (grob)"
tm_wait_text "SOLMIR.TXT"

TM_CASE="schematic with the defaults"
tm_keys Space
tm_wait_text "Jetzt: E12" || tm_done
tm_wait_text "+Ub=5.0 V"
tm_wait_text "220.0000 Kohm"
tm_wait_text "358.9474 Kohm"
tm_wait_text "Ein.-Imp.: 134.1 Kohm"
tm_wait_text "Ic= 0.250 mA"
tm_wait_text "Iq= 8.636 µA"
tm_wait_text "Ue=½Ub=2.50 V"
tm_wait_text "Ic↓│"
expect_yellow 2 b
expect_yellow 3 1
expect_yellow 23 "ESC"
expect_yellow 25 W

TM_CASE="keys"
tm_keys 1
tm_wait_text "270.0000 Kohm"
tm_wait_text "440.5263 Kohm"
tm_keys M-1
tm_wait_text "220.0000 Kohm"
tm_keys b b
tm_wait_text "+Ub=5.2 V"
tm_keys M-b
tm_wait_text "+Ub=5.1 V"

TM_CASE="ignored keys"
tm_expect_ignored b "+Ub=5.2 V" M-b x Up F1
tm_wait_text "+Ub=5.1 V"

TM_CASE="series switch, ESC"
tm_keys i
tm_wait_text "Jetzt: E24"
tm_keys Escape
tm_wait_text "Version 1.0.0 vom 24.12.2026"
tm_expect_exit 0

TM_CASE="settings file"
tm_check '[ "$(stat -c %s solmir.rem 2>/dev/null)" = 192 ]' "solmir.rem: $(stat -c %s solmir.rem 2>&1), expected 192 bytes"
tm_check '[ "$(tm_bytes solmir.rem 83 1)" = 02 ]' "reihe stored as $(tm_bytes solmir.rem 83 1)"
cp solmir.rem saved.rem

TM_CASE="second run: the values come back from the file"
tm_run ./solmir
tm_wait_text "SOLMIR.TXT" || tm_done
tm_keys Space
tm_wait_text "Jetzt: E24"
tm_wait_text "+Ub=5.1 V"
tm_keys Escape
tm_expect_exit 0

# The file is read at the start, and ESC on the intro screen writes back
# what was read, without the schematic screen.
TM_CASE="ESC straight from the intro screen"
tm_run ./solmir
tm_wait_text "SOLMIR.TXT" || tm_done
rm -f solmir.rem
tm_keys Escape
tm_expect_exit 0
tm_check 'tm_lacks_text "Jetzt:"' "the schematic screen drawn"
tm_check 'cmp -s solmir.rem saved.rem' "solmir.rem not written back as read"

tm_done
