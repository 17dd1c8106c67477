#!/usr/bin/env bash
# vardek in a hostile environment, on a real terminal (the backend and the
# settings file are the same in all three programs): a file-size limit,
# signals that would end it, a terminal that stopped reading, files planted
# by another user, no descriptors left, keys typed during a slow save.
# Usage: faults.sh PATH-TO-VARDEK
set -u
. "$(dirname "$0")/lib.sh"

INTRO="(Leertaste / Space)-Weiter im Programm"
SCHEMATIC="Ausgangs-Impedanz"
MESSAGE='Datei "vardek.rem" läßt sich nicht speichern!'
CREDIT="            vardek - "
# A save whose fsync takes SECONDS (strace's fault injection). The leak
# check of a sanitizer build stops the process the way a tracer does, so it
# cannot run under one.
slow_disk() {
    echo env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
        strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=$(($1 * 1000000))
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The program under strace, every call on a path into trace.txt.
traced() {
    echo env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
        strace -f -qq -o trace.txt -e trace=%file
}
# The calls in a trace on the settings file itself that could follow a
# link or judge by its name: an open without O_NOFOLLOW, any stat or access.
unsafe_opens() {
    grep -E '"vardek\.rem"' "$1" | grep -vE '^[0-9]+ +(open|openat|openat2)\(.*O_NOFOLLOW' |
        grep -E '(open|creat|stat|access|truncate)'
}

tm_init "$1"
command -v strace >/dev/null || { echo "no strace: ./check installs it"; exit 1; }

to_schematic() {
    tm_run "$@"
    tm_wait_text "$INTRO"
    tm_keys Space
    tm_wait_text "$SCHEMATIC"
}

# The values ESC saves after the key e, to compare with.
rm -f vardek.rem
to_schematic ./vardek
tm_keys e
tm_wait_text "Re= 0.3900 Kohm"
tm_keys Escape
tm_expect_exit 0
cp vardek.rem esc.rem

TM_CASE="file-size limit"
rm -f vardek.rem err.txt
# stderr through a pipe, which the limit does not hold.
to_schematic bash -c 'exec 2> >(cat >err.txt); ulimit -f 0; exec ./vardek'
tm_keys Escape
tm_wait_text "$MESSAGE"
start=$(now_ms)
tm_expect_exit 1
tm_check '[ $(($(now_ms) - start)) -ge 4000 ]' "the message stood less than five seconds"
tm_check '[ "$(cat err.txt)" = "vardek: vardek.rem: Datei zu groß" ]' "on stderr: $(cat err.txt)"
tm_expect_stty_same
tm_check '[ "$(tm_cursor | cut -d" " -f3)" = 1 ]' "cursor hidden at the end"
tm_check '[ -z "$(ls | grep -e "\.tmp$" -e "^vardek\.rem$")" ]' "left behind: $(ls)"

# Requests to stop (SIGXCPU, SIGPWR among them) are ways out in terminal.sh;
# the other signals that would end the program give the terminal back and
# end it as the signal does, saving nothing.
for sig in USR1 USR2 ALRM PIPE VTALRM PROF IO SYS TRAP STKFLT RTMIN RTMAX; do
    TM_CASE="SIG$sig"
    rm -f vardek.rem
    to_schematic ./vardek
    tm_signal "$sig"
    tm_wait_exit
    tm_check '[ "$(tm_status)" = $((128 + $(kill -l "$sig"))) ]' "exit status $(tm_status)"
    tm_expect_stty_same
    tm_check '[ "$(tm_cursor | cut -d" " -f3)" = 1 ]' "cursor hidden"
    tm_check '[ ! -e vardek.rem ]' "settings written"
done

# XOFF with flow control set from outside: the program's next write waits
# for a terminal that does not read.
stop_output() {
    stty -F "$(tm_tty)" ixon
    tm_keys C-s
    tm_keys e
    # System call 1, write(), and waiting in it.
    tm_poll eval '[ "$(cut -d" " -f1 "/proc/$(tm_pid)/syscall" 2>/dev/null)" = 1 ]' || tm_fail "not waiting to write"
}
for sig in TERM HUP INT; do
    TM_CASE="SIG$sig while the terminal does not read"
    rm -f vardek.rem
    to_schematic ./vardek
    stop_output
    start=$(now_ms)
    tm_signal "$sig"
    TM_TIMEOUT=3 tm_expect_exit 0
    took=$(($(now_ms) - start))
    tm_check '[ "$took" -le 1000 ]' "ended after $took ms"
    tm_expect_stty_same
    tm_check 'cmp -s vardek.rem esc.rem' "not saved as by ESC"
    tm_keys C-q
done
TM_CASE="SIGUSR1 while the terminal does not read"
rm -f vardek.rem
to_schematic ./vardek
stop_output
pid=$(tm_pid)
tm_signal USR1
TM_TIMEOUT=2 tm_poll eval '! kill -0 "$pid" 2>/dev/null' || tm_fail "still running"
# The shell around it reports the signal, once the terminal reads again.
tm_keys C-q
tm_wait_exit
tm_check '[ "$(tm_status)" = 138 ]' "exit status $(tm_status)"
tm_expect_stty_same

# Another user's executable called vardek and a link vardek.rem pointing at
# a file of the user's, in a shared directory the user's vardek runs from.
planted() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$TM_DIR"
    printf 'mine\n' >victim
    mkdir -m 1777 sticky && mkdir -m 0777 open && mkdir mine
    cp vardek mine/vardek && cp vardek sticky/vardek

    TM_CASE="planted executable and link in the current directory"
    planted sh -c 'cp /bin/true open/vardek && ln -s ../victim open/vardek.rem'
    to_schematic sh -c 'cd open && exec "$0"' "$TM_DIR/mine/vardek"
    tm_keys Escape
    tm_expect_exit 0
    tm_check '[ "$(cat victim)" = mine ]' "the user's file was replaced"
    tm_check '[ -s mine/vardek.rem ]' "not saved beside the program itself"

    # Another user's link or FIFO beside the program in a sticky directory
    # is neither followed nor written: the values go to the state folder.
    # No open of the settings file follows a link, none is looked at by
    # stat first (strace).
    for plant in link fifo; do
        TM_CASE="planted $plant beside the program in a sticky directory"
        rm -rf sticky/vardek.rem state trace.txt
        if [ $plant = link ]; then planted ln -s ../victim sticky/vardek.rem
        else planted mkfifo -m 666 sticky/vardek.rem; fi
        to_schematic XDG_STATE_HOME="$TM_DIR/state" sh -c 'cd sticky && exec "$@"' sh $(traced) ./vardek
        tm_keys Escape
        tm_expect_exit 0
        tm_check '[ "$(cat victim)" = mine ]' "the user's file was replaced"
        tm_check '[ -L sticky/vardek.rem ] || [ -p sticky/vardek.rem ]' "the $plant was replaced"
        tm_check '[ "$(stat -c %s state/npn-calculators/vardek.rem)" = 201 ]' "not saved in the state folder"
        tm_check '[ -z "$(unsafe_opens sticky/trace.txt)" ]' "unsafe: $(unsafe_opens sticky/trace.txt)"
        tm_check 'grep -q "\"vardek\.rem\".*O_NOFOLLOW" sticky/trace.txt' "no open of the settings file traced"
    done

    TM_CASE="the user's own link in a sticky directory"
    rm sticky/vardek.rem && ln -s ../mine/own.rem sticky/vardek.rem && : >mine/own.rem
    to_schematic sh -c 'cd sticky && exec ./vardek'
    tm_keys Escape
    tm_expect_exit 0
    tm_check '[ ! -s mine/own.rem ] && [ -L sticky/vardek.rem ]' "saved through the link"
else
    echo "skipped: planting another user's files needs root"
fi

TM_CASE="no descriptors left"
# The sanitizers' own checks need descriptors of their own.
if ldd ./vardek | grep -q -e libasan -e libubsan; then
    echo "skipped: no descriptors left, under the sanitizers"
else
    rm -f vardek.rem err.txt
    tm_run sh -c 'exec 2>err.txt; ulimit -n 4; exec ./vardek'
    tm_expect_exit 1
    tm_check 'grep -q "zu viele offene Dateien" err.txt && ! grep -q Terminal err.txt' "message: $(cat err.txt)"
    tm_expect_stty_same
    tm_check '[ ! -e vardek.rem ]' "settings written"
fi

TM_CASE="a slow disk: the exit screen before the save"
rm -f vardek.rem
to_schematic $(slow_disk 3) ./vardek
tm_keys Escape
TM_TIMEOUT=2 tm_wait_text "$CREDIT"
tm_check '[ ! -s .status ]' "the save was over before the exit screen came"
tm_expect_exit 0
tm_check '[ -s vardek.rem ]' "not saved"

# Keys typed after the one that ends the program, during the save, are
# thrown away: the shell never sees them.
TM_CASE="typed ahead after Ctrl+C"
rm -f vardek.rem typed.txt done.txt
tm_shell
tm_line "$(slow_disk 2) ./vardek"
tm_wait_text "$INTRO"
tm_keys Space
tm_wait_text "$SCHEMATIC"
tm_keys b C-c
tm_wait_text "$CREDIT"
tm_line "echo typed >typed.txt"
tm_wait_cells 12 1 '$'
tm_line "echo done >done.txt"
tm_wait_file done.txt
tm_check '[ ! -e typed.txt ]' "the keys typed during the save reached the shell"

# Limits that the sanitizers' own needs would break.
if ldd ./vardek | grep -q -e libasan -e libubsan; then
    echo "skipped: a tiny stack and five descriptors, under the sanitizers"
else
    TM_CASE="a 20 KiB stack"
    rm -f vardek.rem
    to_schematic bash -c 'ulimit -s 20; exec ./vardek'
    tm_keys Escape
    tm_expect_exit 0
    tm_expect_stty_same
    tm_check '[ "$(stat -c %s vardek.rem)" = 201 ]' "not saved"

    TM_CASE="five descriptors: the save fails and says why"
    rm -f vardek.rem err.txt
    to_schematic bash -c 'ulimit -n 5; exec ./vardek 2>err.txt'
    tm_keys Escape
    tm_wait_text "$MESSAGE"
    tm_expect_exit 1
    tm_expect_stty_same
    tm_check '[ "$(cat err.txt)" = "vardek: vardek.rem: zu viele offene Dateien" ]' "on stderr: $(cat err.txt)"
fi

tm_done
