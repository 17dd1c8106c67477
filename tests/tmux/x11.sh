# A real xterm for the tests: a private X server (Xvfb -displayfd picks a
# free display, so tests run in parallel), xterm with its default
# resources, keys typed through XTEST with xdotool.
#
# Source it after lib.sh:   . "$(dirname "$0")/x11.sh"
#   xt_init            Starts Xvfb; without Xvfb, xterm or xdotool the test
#                      ends with status 77 (skipped). Needs tm_init first.
#   xt_run CMD...      CMD in a new 80x25 xterm in $TM_DIR, wrapped: the
#                      xterm's modes 1036 and 1039 (DECRQM) before and after,
#                      the exit status; everything the xterm shows is logged.
#   xt_keys KEY...     xdotool key names: space Escape alt+b ctrl+Up ...
#   xt_show            The xterm's log replayed in a tmux pane (tm_run), so
#                      the tm_ functions read what the xterm shows.
#   xt_wait_log TEXT   Until TEXT stands in the log.
#   xt_modes_before / xt_modes_after   The DECRQM answers, one a line.
XT_PID=""

xt_init() {
    local tool fifo
    for tool in Xvfb xterm xdotool; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: no $tool"
            exit 77
        fi
    done
    fifo="$TM_DIR/.xvfb.fd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$fifo" 2>/dev/null &
    XT_XVFB=$!
    read -r -t 10 XT_DISPLAY <"$fifo" || { tm_fail "Xvfb did not start"; tm_done; }
    export DISPLAY=":$XT_DISPLAY"
    trap 'xt_cleanup; tm_cleanup' EXIT
}

xt_cleanup() {
    [ -n "$XT_PID" ] && kill "$XT_PID" 2>/dev/null
    kill "$XT_XVFB" 2>/dev/null
}

xt_run() {
    cat >"$TM_DIR/.xwrap" <<'WRAP'
d=$1; shift
# DECRQM: "CSI ? mode ; state $ y", state 1 set, 2 reset.
modes() {
    local m r
    stty raw -echo
    for m in 1036 1039; do
        printf '\033[?%s$p' "$m" >/dev/tty
        IFS= read -r -s -d y -t 3 r </dev/tty
        printf '%s\n' "${r#*\[}"
    done
    stty sane
}
modes >"$d/.modes.before"
sh -c 'echo $$ >"$0/.pid"; exec env "$@"' "$d" "$@"
s=$?
modes >"$d/.modes.after"
echo $s >"$d/.status"
exec sleep 100000
WRAP
    rm -f "$TM_DIR/.pid" "$TM_DIR/.status" "$TM_DIR/.xlog"
    (cd "$TM_DIR" && exec env -u COLORTERM xterm -l -lf "$TM_DIR/.xlog" -geometry 80x25 \
        -e bash "$TM_DIR/.xwrap" "$TM_DIR" "$@") &
    XT_PID=$!
    tm_poll test -s "$TM_DIR/.pid" || tm_fail "xt_run: $* did not start"
    local win
    win=$(xdotool search --sync --onlyvisible --pid "$XT_PID" 2>/dev/null | head -1)
    [ -n "$win" ] || win=$(xdotool search --sync --onlyvisible --class xterm | head -1)
    xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
}

xt_keys() { xdotool key --delay 30 "$@"; }
xt_has_log() { grep -q -a -F -- "$1" "$TM_DIR/.xlog" 2>/dev/null; }
xt_wait_log() { tm_poll xt_has_log "$1" || tm_fail "the xterm never showed \"$1\""; }
xt_show() {
    cp "$TM_DIR/.xlog" "$TM_DIR/.xlog.shown"
    tm_run sh -c 'stty -opost; cat .xlog.shown; exec sleep 100000'
}
xt_modes_before() { cat "$TM_DIR/.modes.before" 2>/dev/null; }
xt_modes_after() { cat "$TM_DIR/.modes.after" 2>/dev/null; }
