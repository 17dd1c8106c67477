#!/usr/bin/env bash
# The settings file between the arm64 build, run under qemu-user, and the
# host's build, each program on a real terminal in tmux:
# - the same keys write the same bytes on both;
# - each reads the file the other wrote to the same screen, and writes it
#   back unchanged;
# - the arm64 build keeps its values from one run to the next.
#   settings_exchange.sh HOST_BUILD_DIR ARM64_BUILD_DIR
set -u
host_build=$(readlink -f "$1") arm_build=$(readlink -f "$2")
. "$(dirname "$0")/../tmux/lib.sh"
tm_init
TM_TIMEOUT=${TM_TIMEOUT:-30}
INTRO="(Leertaste / Space)-Weiter im Programm"

# A copy of the program of a build in the folder DIR, so that its settings
# file is DIR/PROG.rem.
place() {  # dir build prog
    mkdir -p "$1" && cp "$2/$3" "$1/$3"
}

start() {  # dir prog: the arm64 build under qemu-user where dir names it
    case $1 in
        arm*) tm_run qemu-aarch64 -L /usr/aarch64-linux-gnu "./$1/$2" ;;
        *) tm_run "./$1/$2" ;;
    esac
    tm_wait_text "$INTRO"
    tm_keys Space
    tm_wait_gone "$INTRO"
}

# The screen once it has stopped changing.
settled() {
    local a b
    a=$(tm_screen_e)
    while sleep 0.3; b=$(tm_screen_e); [ "$a" != "$b" ]; do a=$b; done
    printf '%s' "$a"
}

finish() {  # dir prog
    tm_keys Escape
    tm_expect_exit 0
    tm_wait_file "$1/$2.rem"
}

run_keys() {  # dir prog keys...
    local dir=$1 prog=$2
    shift 2
    start "$dir" "$prog"
    for k in "$@"; do tm_keys "$k"; done
    finish "$dir" "$prog"
}

same_file() {  # a b what
    cmp -s "$1" "$2" || tm_fail "$3: $(cmp "$1" "$2" 2>&1 | head -1)"
}

exchange() {  # prog keys...
    local prog=$1
    shift
    place host "$host_build" "$prog"
    place arm "$arm_build" "$prog"
    TM_CASE="$prog: the same keys, the same file"
    run_keys host "$prog" "$@"
    run_keys arm "$prog" "$@"
    same_file host/"$prog".rem arm/"$prog".rem "$prog.rem of the host and of arm64 differ"

    TM_CASE="$prog: each reads the other's file"
    place host-reads "$host_build" "$prog"
    place arm-reads "$arm_build" "$prog"
    cp arm/"$prog".rem host-reads/
    cp host/"$prog".rem arm-reads/
    start host-reads "$prog"
    local screen
    screen=$(settled)
    finish host-reads "$prog"
    start arm-reads "$prog"
    tm_poll tm_screen_is "$screen" || tm_fail "arm64 shows the host's file otherwise than the host"
    finish arm-reads "$prog"
    same_file host-reads/"$prog".rem arm/"$prog".rem "the host wrote arm64's values back changed"
    same_file arm-reads/"$prog".rem host/"$prog".rem "arm64 wrote the host's values back changed"

    TM_CASE="$prog: arm64 keeps its values"
    cp arm/"$prog".rem first.rem
    run_keys arm "$prog" b
    run_keys host "$prog" b
    same_file host/"$prog".rem arm/"$prog".rem "the second run on arm64 went on otherwise than on the host"
    cmp -s first.rem arm/"$prog".rem && tm_fail "the second run on arm64 changed nothing"
}

exchange vardek b b M-u v v 1 1 M-2 c e p j j i M-e
exchange solmir b b u M-v 1 2 e p j i M-1
exchange tigrun b b v r r Up M-Up C-Up e e M-b
tm_done
