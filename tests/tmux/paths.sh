#!/usr/bin/env bash
# The programs on the paths people put between themselves and a program,
# in real terminals under a private X server, keys typed with xdotool:
#   tmux and GNU screen inside a default xterm, where xterm's Alt modes
#   reach the multiplexer and Alt+b arrives as the eighth bit (U+00E2):
#   Alt+b steps Ub down all the same;
#   xterm as ssh, sudo and env -i leave it (TERM=xterm, no XTERM_VERSION,
#   no COLORTERM): 256 colours;
#   st and kitty: nothing reaches them that they do not know, so their
#   standard error stays empty for a whole run (kitty where it runs).
# SHOTS=DIR keeps a screenshot of each case there.
# Usage: paths.sh PATH-TO-PROGRAM
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/x11.sh"

prog=$1
name=$(basename "$prog")
# Ub after Space, b, Alt+b, Alt+b (5.0 V, 5.1 V, 5.0 V, 4.9 V), the same
# in every program.
stepped="+Ub=4.9 V"
KEYS=(b alt+b alt+b)

tm_init "$prog"
xt_init
export SCREENDIR="$TM_DIR/.screen"
mkdir -m 700 "$SCREENDIR"
echo "startup_message off" >.screenrc

shot() {
    [ -n "${SHOTS:-}" ] || return 0
    mkdir -p "$SHOTS"
    xwd -root -silent | convert xwd:- "png:$SHOTS/$name-$1.png" 2>/dev/null
}

# Whether FILE, a screen as text, holds TEXT.
has_in() { grep -a -q -F -- "$2" "$1" 2>/dev/null; }

# The multiplexer that CMD... starts in a default xterm: Alt+b steps Ub
# down; SHOW FILE writes the multiplexer's screen as text into FILE.
in_xterm() {
    local show=$1 label=$2
    shift 2
    rm -f "$name.rem" inner.txt
    xt_run "$@"
    xt_wait_log "Leertaste" || tm_done
    xt_keys space "${KEYS[@]}"
    tm_poll eval '$show inner.txt; has_in inner.txt "$stepped"' ||
        tm_fail "Alt+b did not step Ub down: $(grep -a -o "Ub=[^V]*V" inner.txt | head -1)"
    shot "$label"
    xt_keys Escape
    tm_poll test -s "$TM_DIR/.status" || tm_fail "the program did not end on ESC"
    kill "$XT_PID" 2>/dev/null
    XT_PID=""
}

inner="tmux -S $TM_DIR/.inner.sock -f $TM_DIR/.tmux.conf"
tmux_shows() { $inner capture-pane -p >"$1"; }
screen_shows() { screen -S inxterm -X hardcopy "$TM_DIR/$1"; }

TM_CASE="tmux inside a default xterm"
in_xterm tmux_shows tmux $inner new-session -x 80 -y 25 "./$name"
TM_CASE="GNU screen inside a default xterm"
in_xterm screen_shows screen screen -c .screenrc -S inxterm "./$name"

# What ssh, sudo and env -i leave: the xterm's own TERM, nothing else.
TM_CASE="TERM=xterm without XTERM_VERSION and COLORTERM"
rm -f "$name.rem"
xt_run -u XTERM_VERSION TERM=xterm "./$name"
xt_wait_log "Leertaste" || tm_done
xt_keys space "${KEYS[@]}"
sleep 1
shot xterm
xt_show
tm_wait_text "$stepped"
tm_screen_en | tm_colour_cells >cells
tm_check '[ "$(grep -c " 48;5;248 " cells)" -gt 500 ]' "the drawing area not in 256 colours"
# "Y X background foreground": none in the 16 colours of the palette.
ansi16() { awk '$3 ~ /^(4[0-7]|10[0-7])$/ || $4 ~ /^[39][0-7]$/' cells; }
tm_check '[ -z "$(ansi16)" ]' "16-colour cells: $(ansi16 | head -3)"
xt_keys Escape
tm_poll test -s "$TM_DIR/.status" || tm_fail "the program did not end on ESC"
kill "$XT_PID" 2>/dev/null; XT_PID=""

# TERMINAL runs CMD in a window larger than 80 x 25, its standard error in
# TERMINAL.err; the exit status goes to .status.
run_in() {
    local term=$1 win
    shift
    rm -f .pid .status
    printf 'echo $$ >.pid; "$@"; echo $? >.status; exec sleep 100000\n' >.run
    case $term in
        st) st -g 100x30 -e bash .run "$@" 2>st.err & ;;
        kitty) kitty --config NONE -o initial_window_width=100c -o initial_window_height=30c \
                   -o remember_window_size=no bash .run "$@" 2>kitty.err & ;;
    esac
    XT_PID=$!
    tm_poll test -s .pid || { tm_fail "$term did not start"; return 1; }
    win=$(xdotool search --sync --onlyvisible --pid "$XT_PID" 2>/dev/null | head -1)
    xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
}

# A whole run: intro, schematic screen, keys, ESC.
whole_run() {
    local term=$1
    TM_CASE="$term: a whole run, nothing on its standard error"
    rm -f "$name.rem"
    run_in "$term" "./$name" || return 1
    sleep 1
    xt_keys space "${KEYS[@]}"
    sleep 1
    shot "$term"
    xt_keys Escape
    tm_poll test -s .status || tm_fail "the program did not end on ESC"
    tm_check '[ "$(cat .status)" = 0 ]' "exit status $(cat .status)"
    tm_check '[ -s "$name.rem" ]' "no settings written"
    sleep 0.5
    kill "$XT_PID" 2>/dev/null; XT_PID=""
    sleep 0.2
    tm_check '[ ! -s "$term.err" ]' "$term wrote: $(head -c 300 "$term.err")"
}

if command -v st >/dev/null; then whole_run st; else echo "skipped: no st"; fi
if command -v kitty >/dev/null; then
    # kitty needs OpenGL 3.3: under Xvfb Mesa's software renderer gives it.
    export LIBGL_ALWAYS_SOFTWARE=1
    if timeout 10 kitty --config NONE true 2>/dev/null; then whole_run kitty
    else echo "skipped: kitty does not run under Xvfb here"; fi
else
    echo "skipped: no kitty"
fi

tm_done
