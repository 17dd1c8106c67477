#!/usr/bin/env bash
# A settings file the user names, on a real terminal: two designs kept in
# two files stay apart across runs, a missing file is made, the program's
# own file is neither read nor written, and a file that cannot be saved
# shows the message, names itself on stderr and ends the program with
# status 1.
# Usage: files_tmux.sh PATH-TO-PROGRAM
set -u
. "$(dirname "$0")/../tmux/lib.sh"

prog=$1
name=$(basename "$prog")
# Per program: a key for design A and the value field it shows, then the
# same for design B (its label as --report prints it).
#                   key label    shown              key label    shown
case $name in
    vardek) set -- e   "Re="     "0.3900 Kohm"      c   "Rc="    "5.6000 Kohm" ;;
    solmir) set -- 1   "R1"      "270.0000 Kohm"    e   "Re="    "12.0000 Kohm" ;;
    tigrun) set -- r   "Rv="     "1.100 Kohm"       b   "+Ub="   "5.1 V" ;;
    *) echo "files_tmux.sh: nothing known of $name" >&2; exit 2 ;;
esac
A_KEY=$1 A_LABEL=$2 A_SHOWN=$3 B_KEY=$4 B_LABEL=$5 B_SHOWN=$6
INTRO="(Leertaste / Space)-Weiter im Programm"

tm_init "$prog"
mkdir designs

# design FILE BEFORE KEY SHOWN: a run on FILE that shows BEFORE, presses
# KEY once, shows SHOWN and saves.
design() {
    tm_run "./$name" "$1"
    tm_wait_text "$INTRO"
    tm_keys Space
    tm_wait_text "$2"
    tm_keys "$3"
    tm_wait_text "$4"
    tm_keys Escape
    tm_expect_exit 0
}
# reported FILE LABEL VALUE: --report of FILE gives LABEL its VALUE.
reported() {
    "./$name" --report "$1" | grep -q -- "^$2 *$3\$"
}

# Before any key a field shows the default; the key makes it SHOWN.
case $name in
    vardek) A_BEFORE="0.3300 Kohm" B_BEFORE="4.7000 Kohm" ;;
    solmir) A_BEFORE="220.0000 Kohm" B_BEFORE="10.0000 Kohm" ;;
    tigrun) A_BEFORE="1.000 Kohm" B_BEFORE="5.0 V" ;;
esac

TM_CASE="design A into a new file"
design designs/a.rem "$A_BEFORE" "$A_KEY" "$A_SHOWN"
tm_check '[ -s designs/a.rem ]' "designs/a.rem was not made"
tm_check '[ ! -e "$name.rem" ]' "the program's own file was written"

TM_CASE="design B into another"
design designs/b.rem "$B_BEFORE" "$B_KEY" "$B_SHOWN"
tm_check 'reported designs/a.rem "$A_LABEL" "$A_SHOWN"' "a.rem lost design A"
tm_check '! reported designs/a.rem "$B_LABEL" "$B_SHOWN"' "a.rem took design B"
tm_check 'reported designs/b.rem "$B_LABEL" "$B_SHOWN"' "b.rem does not hold design B"
tm_check '! reported designs/b.rem "$A_LABEL" "$A_SHOWN"' "b.rem took design A"

TM_CASE="design A again, and on"
design designs/a.rem "$A_SHOWN" "$B_KEY" "$B_SHOWN"
tm_check 'reported designs/a.rem "$A_LABEL" "$A_SHOWN"' "a.rem lost design A"
tm_check 'reported designs/a.rem "$B_LABEL" "$B_SHOWN"' "a.rem did not keep the new key"
tm_check '[ ! -e "$name.rem" ]' "the program's own file was written"

TM_CASE="the program's own file is not read"
cp designs/b.rem "$name.rem"
tm_run "./$name" designs/new.rem
tm_wait_text "$INTRO"
tm_keys Space
tm_wait_text "$A_BEFORE"
tm_check 'tm_lacks_text "$B_SHOWN"' "the program's own file was read"
tm_keys Escape
tm_expect_exit 0
tm_check 'cmp -s designs/b.rem "$name.rem"' "the program's own file changed"
rm "$name.rem"

TM_CASE="a file in a missing folder, refused at the start"
tm_run "./$name" no-such-folder/x.rem
tm_expect_exit 1
tm_wait_text "$name: no-such-folder/x.rem: Ordner fehlt"
tm_check '[ ! -e "$name.rem" ]' "fell back to the program's own file"

TM_CASE="a file that cannot be saved"
mkdir -p going
tm_run "./$name" going/x.rem
tm_wait_text "$INTRO"
rmdir going
tm_keys Escape
tm_wait_text "Datei \"$name.rem\" läßt sich nicht speichern!"
tm_expect_exit 1
tm_wait_text "$name: going/x.rem: Ordner fehlt"
tm_check '[ ! -e "$name.rem" ]' "fell back to the program's own file"

tm_done
