#!/usr/bin/env bash
# The terminal backend on a real terminal. With each program: every way out
# gives the terminal back and saves, and without a terminal nothing is drawn
# or saved. With vardek, as the backend is the same in all three: a crash
# saves nothing, suspend and resize repaint, a small window gets its notice,
# a burst of keys is drawn once, a locale without UTF-8 keeps the columns.
# Usage: terminal.sh PATH-TO-PROGRAM
set -u
. "$(dirname "$0")/lib.sh"

INTRO="(Leertaste / Space)-Weiter im Programm"
SMALL="Das Fenster ist zu klein"
NEEDED="Bitte mindestens 80 x 25 Zeichen."

prog=$1
name=$(basename "$prog")
# Per program: a text of its schematic screen alone, and a key that changes
# a value with the text that shows then.
#                   schematic text              key  shown after the key
case $name in
    vardek) set -- "Ausgangs-Impedanz"          e    "Re= 0.3900 Kohm" ;;
    solmir) set -- "Mit e Festwiderst."         1    "270.0000 Kohm" ;;
    tigrun) set -- "U Schalt (ein/aus)"         r    "1.100 Kohm" ;;
    *) echo "terminal.sh: nothing known of $name" >&2; exit 2 ;;
esac
SCHEMATIC=$1 KEY=$2 KEY_SHOWN=$3

tm_init "$prog"

# A fresh start on the schematic screen, no settings file.
to_schematic() {
    rm -f "$name.rem"
    tm_run "$@" "./$name"
    tm_wait_text "$INTRO"
    tm_keys Space
    tm_wait_text "$SCHEMATIC"
}

# The exit path was taken: exit screen with the cursor shown at column 1 of
# row 12, the terminal as before, the values saved.
expect_saved_exit() {
    tm_expect_exit 0
    tm_expect_stty_same
    tm_check '[ -s "$name.rem" ]' "no settings written"
    tm_check 'tm_lacks_text "$SCHEMATIC"' "the exit screen is not shown"
    tm_check '[[ "$(tm_row 9)" == "            $name - "* ]]' "no credit line on row 9"
    tm_check '[ "$(tm_cursor)" = "1 12 1" ]' "cursor $(tm_cursor), expected 1 12 shown"
}

TM_CASE="ESC, on the normal screen"
to_schematic
tm_check '[ "$(tm_tmux display -p -t "$(tm_target)" "#{alternate_on}")" = 0 ]' "drawn on the alternate screen"
tm_keys "$KEY"
tm_wait_text "$KEY_SHOWN"
tm_keys Escape
expect_saved_exit
cp "$name.rem" esc.rem

# Every other way out, after KEY too, saves what ESC saved.
leave_by() {
    TM_CASE=$1
    to_schematic
    tm_keys "$KEY"
    tm_wait_text "$KEY_SHOWN"
    eval "$2"
    expect_saved_exit
    tm_check 'cmp -s "$name.rem" esc.rem' "other values saved than by ESC"
}
leave_by SIGTERM 'tm_signal TERM'
leave_by SIGHUP 'tm_signal HUP'
leave_by SIGINT 'tm_signal INT'
leave_by SIGXCPU 'tm_signal XCPU'
leave_by SIGPWR 'tm_signal PWR'
leave_by Ctrl+C 'tm_keys C-c'
# Canonical mode set from outside, so that Ctrl+D makes read() return 0.
leave_by "end of input" 'stty -F "$(tm_tty)" icanon; tm_keys C-d'

# One line, "NAME: ...", that fits 80 columns.
one_message() {
    [ "$(wc -l <"$1")" = 1 ] && [[ "$(cat "$1")" == "$name: "* ]] &&
        [ "$(LC_ALL=C.UTF-8 wc -m <"$1")" -le 81 ]
}

TM_CASE="standard output not a terminal"
rm -f "$name.rem" err.txt out.txt
tm_run bash -c './"$0" 2>err.txt | cat >out.txt; exit ${PIPESTATUS[0]}' "$name"
tm_expect_exit 1
tm_check '[ "$(wc -l <err.txt)" = 1 ] && grep -q Terminal err.txt' "message: $(cat err.txt)"
tm_check 'one_message err.txt' "not one line of at most 80 columns behind \"$name: \": $(cat err.txt)"
tm_check '[ ! -s out.txt ]' "drawn into the pipe"
tm_check '[ ! -e "$name.rem" ]' "settings written"

TM_CASE="standard input not a terminal"
"./$name" </dev/null >out.txt 2>err.txt
status=$?
tm_check '[ "$status" = 1 ]' "exit status $status"
tm_check '[ "$(wc -l <err.txt)" = 1 ] && [ ! -s out.txt ] && [ ! -e "$name.rem" ]' "drawn, saved or no message"
tm_check 'one_message err.txt' "message: $(cat err.txt)"

# An editor's shell buffer: a terminal that cannot address the cursor gets
# the message and not one escape sequence.
TM_CASE="TERM=dumb"
rm -f "$name.rem" err.txt out.txt
tm_run bash -c 'TERM=dumb ./"$0" 2>err.txt | cat >out.txt; exit ${PIPESTATUS[0]}' "$name"
tm_expect_exit 1
rm -f err.txt out.txt
tm_run bash -c 'TERM=dumb script -qefc ./"$0" /dev/null >out.txt 2>&1' "$name"
tm_expect_exit 1
tm_check 'grep -q "^$name: .*Cursor" out.txt' "no message: $(cat -v out.txt)"
tm_check '! grep -q $'"'"'\e'"'"' out.txt' "escape sequences written: $(cat -v out.txt)"
tm_check '[ ! -e "$name.rem" ]' "settings written"

# The rest is the backend alone, with vardek's keys and texts.
[ "$name" = vardek ] || tm_done

TM_CASE="terminal closed"
to_schematic
pid=$(tm_pid)
tm_tmux kill-session -t "$(tm_target)"
tm_poll eval '! kill -0 "$pid" 2>/dev/null' || tm_fail "still running after the terminal closed"
tm_check '[ -s vardek.rem ]' "no settings written"

for sig in SEGV:139 ABRT:134; do
    TM_CASE="SIG${sig%:*}"
    to_schematic
    tm_signal "${sig%:*}"
    tm_wait_exit
    tm_check '[ "$(tm_status)" = "${sig#*:}" ]' "exit status $(tm_status)"
    tm_expect_stty_same
    tm_check '[ ! -e vardek.rem ]' "settings written on a crash"
done

TM_CASE="Ctrl+Z, SIGTSTP and fg"
rm -f vardek.rem
tm_shell
tm_line "stty -g >before"
tm_line "./vardek"
tm_wait_text "$INTRO"
tm_keys Space
tm_wait_text "$SCHEMATIC"
tm_screen >shown
for stop in "tm_keys C-z" 'kill -TSTP "$(pgrep -t "$(tm_tty | sed s,/dev/,,)" vardek)"'; do
    rm -f during
    eval "$stop"
    tm_wait_text "Stopped"
    tm_line "stty -g >during"
    tm_wait_file during
    tm_poll test -s during
    tm_check 'cmp -s before during' "terminal not restored while stopped ($stop)"
    tm_line "fg"
    tm_wait_text "$SCHEMATIC"
    tm_poll eval 'tm_screen | cmp -s - shown' || tm_fail "not repainted after fg ($stop)"
done
# Stopped where it cannot see it coming (SIGSTOP): continued, it is raw
# and drawn again all the same.
kill -STOP "$(pgrep -t "$(tm_tty | sed s,/dev/,,)" vardek)"
tm_wait_text "Stopped"
tm_line "fg"
tm_poll eval 'tm_screen | cmp -s - shown' || tm_fail "not repainted after SIGSTOP and fg"
tm_keys e
tm_wait_text "Re= 0.3900 Kohm"
tm_keys Escape
tm_wait_text '$'
tm_line "stty -g >after"
tm_wait_file after
tm_poll test -s after
tm_check 'cmp -s before after' "terminal modes changed"

TM_CASE="resize"
to_schematic
tm_screen >shown
tm_resize 60 20
tm_wait_text "$SMALL: 60 x 20 Zeichen."
tm_wait_text "$NEEDED"
tm_check 'tm_lacks_text "$SCHEMATIC"' "the screen still drawn in a small window"
tm_resize 80 25
tm_poll eval 'tm_screen | cmp -s - shown' || tm_fail "not shown again at 80 x 25"
tm_resize 100 30
# Columns 1-80 of rows 1-25, and what stands beyond them.
top_left() { tm_screen | head -25 | while IFS= read -r line; do printf '%s\n' "${line:0:80}"; done; }
beyond() { tm_screen | { n=0; while IFS= read -r line; do n=$((n + 1)); [ $n -le 25 ] && line=${line:80}; printf '%s' "${line// /}"; done; }; }
tm_poll eval '[ "$(top_left)" = "$(cat shown)" ]' || tm_fail "not at the top left of a larger window"
tm_check '[ -z "$(beyond)" ]' "the rest of a larger window not clear: $(beyond)"
tm_resize 80 25
tm_keys Escape
expect_saved_exit

# Keys typed while the notice stands are not acted on (read in order, so
# a pause lets them all be read before the resize); ESC still ends, saves
# and leaves the exit screen as far as it fits.
TM_CASE="too small: keys wait, ESC ends"
rm -f vardek.rem
TM_ROWS=24 tm_run ./vardek
tm_wait_text "$SMALL: 80 x 24 Zeichen."
tm_wait_text "(ESC) beendet das Programm."
tm_keys Space e
sleep 0.5
tm_resize 80 25
tm_wait_text "$INTRO"
tm_keys Space
tm_wait_text "$SCHEMATIC"
tm_resize 79 25
tm_wait_text "$SMALL: 79 x 25 Zeichen."
tm_keys e b b 1 M-e
sleep 0.5
tm_resize 80 25
tm_wait_text "$SCHEMATIC"
tm_keys e
tm_wait_text "Re= 0.3900 Kohm"
tm_check 'tm_has_text "+Ub=5.0 V"' "a key typed in the small window was acted on"
tm_resize 60 20
tm_wait_text "$SMALL: 60 x 20 Zeichen."
tm_keys Escape
expect_saved_exit
tm_check 'tm_lacks_text "$SMALL"' "the notice stands after the end"

# The program asks tmux nothing and wraps no frame in synchronized output.
# Answers typed as if from a terminal (left behind by another program) are
# no keys: the intro screen stays, and on the schematic screen they change
# nothing.
TM_CASE="the terminal's answers"
rm -f "$name.rem" answers.out
tm_shell
tm_tmux pipe-pane -t "$(tm_target)" -o "cat >>'$TM_DIR/answers.out'"
tm_line "./$name"
tm_wait_text "$INTRO"
tm_text $'\e[?2026;2$y\e[?1;2c'
sleep 0.2
tm_check 'tm_has_text "$INTRO"' "an answer taken for a key on the intro screen"
tm_keys Space
tm_wait_text "$SCHEMATIC"
tm_screen >before
tm_text $'\e[?2026;1$y\e[?62;22c\e[?2026;0$y'
sleep 0.2
tm_check 'tm_screen | cmp -s - before' "an answer changed the schematic screen"
tm_keys "$KEY"
tm_wait_text "$KEY_SHOWN"
tm_keys Escape
tm_wait_cells 12 1 '$'
tm_tmux pipe-pane -t "$(tm_target)"
tm_check '! grep -a -q -e $'"'"'\e\[6n'"'"' -e $'"'"'\e\[c'"'"' -e $'"'"'\$p'"'"' answers.out' "tmux asked"
tm_check '! grep -a -q -F $'"'"'\e[?2026h'"'"' answers.out' \
    "frames wrapped in synchronized output, though tmux is not known to have it"

# Bytes a pane has sent into FILE since pipe-pane began, once they stop growing.
settled_size() {
    local size
    size=$(wc -c <"$1")
    sleep 0.2
    [ "$size" = "$(wc -c <"$1")" ] && echo "$size"
}

# Handled in full and in order, the screen sent once the burst is read: a
# frame per key would send about as much as the same keys one by one.
TM_CASE="a burst of keys"
to_schematic
tm_tmux pipe-pane -t "$(tm_target)" -o "cat >>'$TM_DIR/burst.out'"
tm_keys e e c c c b b b b u 1 1 2 p p v v v v v v j j j
tm_wait_text "Re= 0.4700 Kohm"
tm_screen >burst
tm_poll settled_size burst.out >/dev/null
burst_bytes=$(settled_size burst.out)
tm_tmux pipe-pane -t "$(tm_target)"
tm_keys Escape
tm_wait_exit
to_schematic
tm_tmux pipe-pane -t "$(tm_target)" -o "cat >>'$TM_DIR/single.out'"
for k in e e c c c b b b b u 1 1 2 p p v v v v v v j j j; do
    tm_keys "$k"
    sleep 0.05
done
tm_wait_text "Re= 0.4700 Kohm"
tm_poll eval 'tm_screen | cmp -s - burst' || tm_fail "a burst ends elsewhere than the same keys one by one"
tm_poll settled_size single.out >/dev/null
single_bytes=$(settled_size single.out)
tm_tmux pipe-pane -t "$(tm_target)"
tm_check '[ $((burst_bytes * 3)) -le "$single_bytes" ]' \
    "a burst of 24 keys sent $burst_bytes bytes, the same keys one by one $single_bytes"
tm_keys Escape
tm_wait_exit

# tmux takes UTF-8 whatever the locale: the program finds that out.
TM_CASE="C locale in a terminal that takes UTF-8"
to_schematic LC_ALL=C
tm_wait_cells 2 12 "┌────────────────┬──────o +Ub="
tm_wait_cells 2 53 "Verstärkung:"
tm_wait_cells 8 12 "│↓              / Uc=½Ub="
tm_keys Escape
expect_saved_exit

# GNU screen started in the C locale takes one byte a character: ASCII
# stand-ins, wider where that keeps the meaning and the row has room.
TM_CASE="C locale in a terminal that does not take UTF-8"
if command -v screen >/dev/null; then
    export SCREENDIR="$TM_DIR/.screen"
    mkdir -p -m 700 "$SCREENDIR"
    echo "startup_message off" >.screenrc
    rm -f vardek.rem
    tm_run LC_ALL=C screen -c .screenrc -S ascii env LC_ALL=C ./vardek
    tm_wait_text "$INTRO"
    tm_keys Space
    tm_wait_text "$SCHEMATIC"
    tm_wait_cells 2 12 "+----------------+------o +Ub="
    tm_wait_cells 2 53 "Verstarkung:"
    tm_wait_cells 8 30 "Uc=Ub/2="
    tm_wait_cells 10 31 "Mit h gilt Uc=Ub/2.   I Basis="
    tm_wait_cells 12 53 "B-(Trans.-Verstarkung)"
    tm_keys Escape
    tm_expect_exit 0
fi

# tmux reads a pane as UTF-8: the program's bytes are caught, converted,
# and shown again by a second pane, in raw output mode like the program's.
TM_CASE="ISO-8859-1 locale: the locale's own characters"
if mkdir -p loc && localedef -i de_DE -f ISO-8859-1 loc/de_DE.ISO-8859-1 2>/dev/null; then
    rm -f vardek.rem latin1.out
    tm_shell
    tm_tmux pipe-pane -t "$(tm_target)" -o "cat >>'$TM_DIR/latin1.out'"
    tm_line "LOCPATH=$TM_DIR/loc LC_ALL=de_DE.ISO-8859-1 ./vardek"
    tm_wait_text "$INTRO"
    tm_keys Space
    tm_wait_text "NFaus"
    tm_keys e
    tm_wait_text "Re= 0.3900 Kohm"
    # Up to the exit screen.
    tm_poll settled_size latin1.out >/dev/null
    cut=$(settled_size latin1.out)
    tm_keys Escape
    tm_wait_cells 12 1 '$'
    tm_tmux pipe-pane -t "$(tm_target)"
    tm_check 'grep -q $'"'"'Verst\xe4rkung'"'"' latin1.out' "no ISO-8859-1 a-umlaut written"
    tm_check '! grep -q $'"'"'\xe2\x94'"'"' latin1.out' "UTF-8 box lines written"
    head -c "$cut" latin1.out >latin1.cut && mv latin1.cut latin1.out
    iconv -f ISO-8859-1 -t UTF-8 latin1.out >latin1.utf8
    tm_run sh -c 'stty -opost; cat latin1.utf8; exec sleep 100000'
    tm_wait_text "Re= 0.3900 Kohm"
    tm_wait_cells 2 12 "+----------------+------o +Ub="
    tm_wait_cells 2 53 "Verstärkung:"
    tm_wait_cells 8 12 "|v              / Uc=½Ub="
    tm_wait_cells 23 12 "|                 | -+-   Elko ca. 5µf    Mit (ESC) Prg. verlassen!"
    tm_wait_cells 12 12 "|UBasis=     #\    justiert.             ß-(Trans.-Verstärkung)"
else
    echo "skipped: no de_DE ISO-8859-1 locale can be made here"
fi

tm_done
