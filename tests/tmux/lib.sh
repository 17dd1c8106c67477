# Real-terminal tests in tmux: a program runs in a detached 80x25 pane of a
# tmux server of its own (its own socket in the scratch directory, so tests
# run in parallel and leave nothing behind), keys go
# in through send-keys, the screen comes back through capture-pane.
#
# Source it from a bash test script:   . "$(dirname "$0")/../tmux/lib.sh"
#
# Setup and teardown
#   tm_init [PROGRAM]  Scratch directory $TM_DIR (the current directory from
#                      then on) and a private tmux server; both go at exit.
#                      A PROGRAM is copied into it under its own name, so
#                      its settings file is a fresh one beside the copy.
#                      Without tmux the test ends with status 77 (skipped:
#                      set SKIP_RETURN_CODE 77 on the CTest test).
#                      The locale is C.UTF-8 (LC_ALL) for tmux and the
#                      programs; TERM is "screen", and COLORTERM, STY and the
#                      variables by which terminals make themselves known
#                      (TERM_PROGRAM, which tmux sets, too) are unset, so
#                      colours come as the 16 of the ANSI palette; a tm_run
#                      may set others.
#   tm_run CMD...      Runs CMD in a new 80x25 pane (TM_COLS, TM_ROWS to
#                      change), in $TM_DIR, wrapped: the terminal modes
#                      (stty -g) before and after and the exit status are
#                      recorded, and the pane stays with the program's last
#                      screen after it ends. CMD may start with VAR=value
#                      words (run through env).
#   tm_shell           An interactive bash in a new pane instead, for job
#                      control (Ctrl+Z, fg); type into it with tm_line.
#
# Input
#   tm_keys KEY...     tmux key names: Space Escape C-c C-z M-e Up ...
#   tm_text TEXT       TEXT as literal characters.
#   tm_line TEXT       TEXT, then Enter.
#   tm_resize C R      Resizes the window to C columns, R rows.
#   tm_signal SIG      Sends SIG to the program started by tm_run.
#
# Output
#   tm_screen          The screen as plain text (capture-pane -p).
#   tm_screen_e        The screen with colour sequences (capture-pane -e -p).
#   tm_row Y           Row Y (1-based) of the screen.
#   tm_cells Y X LEN   LEN cells of row Y from column X (1-based).
#   tm_cursor          "X Y SHOWN" of the pane's cursor, 1-based; SHOWN 1/0.
#   tm_colour_cells    Standard input, a tm_screen_e, as one line per cell:
#                      "Y X background foreground", the foreground "-" on
#                      blanks (it does not show); colours as their SGR
#                      parameters ("47", "48;5;248", "" for the default).
#   tm_pid             Process id of the program started by tm_run.
#   tm_tty             The pane's terminal device.
#
# Waiting (polls; TM_TIMEOUT seconds, 10 unless set; a timeout fails)
#   tm_wait_text TEXT      Until TEXT stands somewhere on the screen.
#   tm_wait_gone TEXT      Until it stands nowhere.
#   tm_wait_cells Y X TEXT [LEN]
#                          Until row Y from column X reads TEXT; with LEN,
#                          until its LEN cells from X read TEXT and blanks.
#   tm_wait_row Y TEXT     Until row Y reads TEXT (trailing blanks cut).
#   tm_wait_exit           Until the program of tm_run has ended.
#   tm_wait_file PATH      Until PATH exists.
#
# After the program has ended
#   tm_status          Its exit status.
#   tm_stty_before / tm_stty_after   The recorded terminal modes.
#   tm_expect_exit N   Waits for the end (tm_wait_exit); fails unless the
#                      exit status is N.
#   tm_expect_stty_same  Fails unless the modes are as they were.
#
# Verdicts
#   tm_fail MSG        Records a failure (with the screen) and goes on.
#                      Both return false: tm_wait_text X || tm_done ends
#                      the test where nothing after X could be checked.
#   tm_check COND MSG  tm_fail MSG unless the test command COND succeeds
#                      (COND is evaluated: tm_check '[ -f x ]' "no x").
#   tm_expect_ignored PROBE TEXT UNDO KEY...
#                      KEY... change nothing on the screen (colours too):
#                      after them the key PROBE shows the very screen PROBE
#                      alone shows, once TEXT stands on it; UNDO takes PROBE
#                      back, and the screen is as before at the end. Keys are
#                      read in order, so no pause is needed to be sure. PROBE
#                      must be a key whose effect no other key could hide
#                      (a voltage step, say, not a mode switch).
#
# Files
#   tm_bytes FILE OFFSET COUNT  COUNT bytes of FILE from OFFSET, in hex:
#                      "00 00 f4 04 40".
#   tm_done            Prints PASS or the number of failures; exit status.

TM_DIR=""
TM_SOCK=""
TM_FAILURES=0
TM_PANE=0
: "${TM_COLS:=80}" "${TM_ROWS:=25}" "${TM_TIMEOUT:=10}"

tm_init() {
    if ! command -v tmux >/dev/null; then
        echo "skipped: no tmux"
        exit 77
    fi
    local prog=${1:+$(readlink -f "$1")}
    TM_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tmux_test.XXXXXX")
    TM_SOCK="$TM_DIR/.tmux.sock"
    printf 'set -g status off\nset -g history-limit 0\nset -g default-terminal screen\n' >"$TM_DIR/.tmux.conf"
    export LC_ALL=C.UTF-8
    # A home of the test's own: the shells' history, the programs' state
    # folder and whatever the terminals keep stay out of the user's.
    mkdir "$TM_DIR/home" && export HOME="$TM_DIR/home"
    unset COLORTERM STY XTERM_VERSION VTE_VERSION WT_SESSION TERM_PROGRAM
    trap tm_cleanup EXIT
    cd "$TM_DIR" || exit 1
    if [ -n "$prog" ]; then cp "$prog" "./${prog##*/}" || exit 1; fi
}

tm_cleanup() {
    tmux -S "$TM_SOCK" kill-server 2>/dev/null
    cd / && rm -rf "$TM_DIR"
}

tm_tmux() { tmux -S "$TM_SOCK" -f "$TM_DIR/.tmux.conf" "$@"; }

# The target of every command: the pane of the last tm_run or tm_shell.
tm_target() { printf 'p%s' "$TM_PANE"; }

tm_new_pane() {
    TM_PANE=$((TM_PANE + 1))
    rm -f "$TM_DIR/.pid" "$TM_DIR/.status" "$TM_DIR/.stty.before" "$TM_DIR/.stty.after"
    tm_tmux new-session -d -s "$(tm_target)" -x "$TM_COLS" -y "$TM_ROWS" -c "$TM_DIR" \
        env -u TERM_PROGRAM -u TERM_PROGRAM_VERSION "$@"
}

tm_run() {
    cat >"$TM_DIR/.wrap" <<'EOF'
d=$1; shift
stty -g >"$d/.stty.before"
sh -c 'echo $$ >"$0/.pid"; exec env "$@"' "$d" "$@"
s=$?
stty -g >"$d/.stty.after"
echo $s >"$d/.status"
exec sleep 100000
EOF
    tm_new_pane bash "$TM_DIR/.wrap" "$TM_DIR" "$@"
    local _
    for _ in $(seq 100); do [ -s "$TM_DIR/.pid" ] && return 0; sleep 0.05; done
    tm_fail "tm_run: $* did not start"
}

tm_shell() {
    rm -f "$TM_DIR/.pid"
    tm_new_pane env PS1='$ ' bash --norc --noprofile -i
    tm_wait_text '$'
}

tm_keys() { tm_tmux send-keys -t "$(tm_target)" "$@"; }
tm_text() { tm_tmux send-keys -t "$(tm_target)" -l -- "$1"; }
tm_line() { tm_text "$1"; tm_keys Enter; }
tm_resize() { tm_tmux resize-window -t "$(tm_target)" -x "$1" -y "$2"; }
tm_pid() { cat "$TM_DIR/.pid" 2>/dev/null; }
tm_signal() { kill -s "$1" "$(tm_pid)"; }
tm_tty() { tm_tmux display -p -t "$(tm_target)" '#{pane_tty}'; }

tm_screen() { tm_tmux capture-pane -p -t "$(tm_target)"; }
tm_screen_e() { tm_tmux capture-pane -e -p -t "$(tm_target)"; }
# With the blanks at the ends of rows, in their colours.
tm_screen_en() { tm_tmux capture-pane -e -N -p -t "$(tm_target)"; }
tm_row() { tm_screen | sed -n "${1}p"; }
tm_cells() {
    local line
    line=$(tm_row "$1")
    printf '%s' "${line:$(($2 - 1)):$3}"
}
tm_cursor() {
    tm_tmux display -p -t "$(tm_target)" '#{cursor_x} #{cursor_y} #{cursor_flag}' |
        awk '{ print $1 + 1, $2 + 1, $3 }'
}

tm_colour_cells() {
    local line y=0 x i c fg bg seq p
    while IFS= read -r line; do
        y=$((y + 1)) x=0 i=0
        while [ $i -lt ${#line} ]; do
            c=${line:i:1}
            if [ "$c" = $'\e' ]; then
                seq=${line:i+2}
                seq=${seq%%m*}
                i=$((i + 3 + ${#seq}))
                local -a ps
                IFS=';' read -r -a ps <<<"$seq"
                for ((p = 0; p < ${#ps[@]}; p++)); do
                    case ${ps[p]:-0} in
                        0) fg="" bg="" ;;
                        39) fg="" ;;
                        49) bg="" ;;
                        38|48) local n=$([ "${ps[p+1]}" = 5 ] && echo 2 || echo 4)
                               local v=$(IFS=';'; echo "${ps[*]:p:n+1}")
                               if [ "${ps[p]}" = 38 ]; then fg=$v; else bg=$v; fi
                               p=$((p + n)) ;;
                        3?|9?) fg=${ps[p]} ;;
                        4?|10?) bg=${ps[p]} ;;
                    esac
                done
                continue
            fi
            x=$((x + 1))
            if [ "$c" = " " ]; then echo "$y $x $bg -"; else echo "$y $x $bg $fg"; fi
            i=$((i + 1))
        done
    done
}

# Runs CMD ARGS... until it succeeds; false after TM_TIMEOUT seconds.
tm_poll() {
    local end=$((SECONDS + TM_TIMEOUT))
    until "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.05
    done
}

tm_has_text() { [[ "$(tm_screen)" == *"$1"* ]]; }
tm_lacks_text() { ! tm_has_text "$1"; }
# Trailing blanks cut.
tm_trim() { printf '%s' "${1%"${1##*[! ]}"}"; }
tm_cells_are() { [ "$(tm_cells "$1" "$2" "${#3}")" = "$3" ]; }
tm_field_is() { [ "$(tm_trim "$(tm_cells "$1" "$2" "$4")")" = "$3" ]; }
tm_row_is() { [ "$(tm_trim "$(tm_row "$1")")" = "$2" ]; }
tm_screen_is() { [ "$(tm_screen_e)" = "$1" ]; }

tm_wait_text() { tm_poll tm_has_text "$1" || tm_fail "no \"$1\" on the screen"; }
tm_wait_gone() { tm_poll tm_lacks_text "$1" || tm_fail "\"$1\" stays on the screen"; }
tm_wait_cells() {
    if [ $# -ge 4 ]; then
        tm_poll tm_field_is "$@" ||
            tm_fail "row $1 columns $2-$(($2 + $4 - 1)): \"$(tm_trim "$(tm_cells "$1" "$2" "$4")")\", expected \"$3\""
    else
        tm_poll tm_cells_are "$@" ||
            tm_fail "row $1 column $2: \"$(tm_cells "$1" "$2" "${#3}")\", expected \"$3\""
    fi
}
tm_wait_row() {
    tm_poll tm_row_is "$1" "$2" || tm_fail "row $1: \"$(tm_trim "$(tm_row "$1")")\", expected \"$2\""
}
tm_wait_exit() { tm_poll test -s "$TM_DIR/.status" || tm_fail "the program did not end"; }
tm_wait_file() { tm_poll test -e "$1" || tm_fail "no file $1"; }

tm_status() { cat "$TM_DIR/.status" 2>/dev/null; }
tm_expect_exit() {
    tm_wait_exit || return 1
    [ "$(tm_status)" = "$1" ] || tm_fail "exit status $(tm_status), expected $1"
}
tm_stty_before() { cat "$TM_DIR/.stty.before" 2>/dev/null; }
tm_stty_after() { cat "$TM_DIR/.stty.after" 2>/dev/null; }
tm_expect_stty_same() {
    [ -s "$TM_DIR/.stty.before" ] && [ "$(tm_stty_before)" = "$(tm_stty_after)" ] ||
        tm_fail "terminal modes changed: before $(tm_stty_before), after $(tm_stty_after)"
}

tm_fail() {
    TM_FAILURES=$((TM_FAILURES + 1))
    echo "FAIL${TM_CASE:+ [$TM_CASE]}: $*"
    echo "--- screen:"
    tm_screen 2>/dev/null
    echo "---"
    return 1
}
tm_check() { eval "$1" || tm_fail "$2"; }

tm_expect_ignored() {
    local probe=$1 text=$2 undo=$3 before alone
    shift 3
    tm_lacks_text "$text" || { tm_fail "\"$text\" stands on the screen before $probe"; return 1; }
    before=$(tm_screen_e)
    tm_keys "$probe"
    tm_wait_text "$text" || return 1
    alone=$(tm_screen_e)
    tm_keys "$undo"
    tm_poll tm_screen_is "$before" || { tm_fail "$undo does not take $probe back"; return 1; }
    tm_keys "$@" "$probe"
    tm_wait_text "$text" || return 1
    tm_poll tm_screen_is "$alone" || tm_fail "$* changed the screen" || return 1
    tm_keys "$undo"
    tm_poll tm_screen_is "$before" || tm_fail "$undo does not take $probe back"
}

tm_bytes() { od -An -tx1 -j"$2" -N"$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

tm_done() {
    if [ "$TM_FAILURES" -eq 0 ]; then
        echo PASS
        exit 0
    fi
    echo "$TM_FAILURES failure(s)"
    exit 1
}
