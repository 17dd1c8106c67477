#!/usr/bin/env bash
# An installed program keeps its settings file beside itself: started in
# another directory, directly or along PATH, and ended with ESC on the intro
# screen, it writes NAME.rem into its bin directory.
#   installed_tmux.sh CMAKE BUILD_DIR
. "$(dirname "$0")/../tmux/lib.sh"
cmake=$1 build=$(realpath "$2")
tm_init
prefix=$TM_DIR/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || tm_fail "cmake --install failed"
for prog in vardek solmir tigrun; do
  for how in path direct; do
    TM_CASE="$prog, $how"
    rm -f "$prefix/bin/$prog.rem"
    if [ $how = path ]; then tm_run PATH="$prefix/bin:$PATH" "$prog"
    else tm_run "$prefix/bin/$prog"; fi
    tm_wait_text "Leertaste"
    tm_keys Escape
    tm_expect_exit 0
    tm_check '[ -f "$prefix/bin/$prog.rem" ]' "no $prog.rem beside the installed program"
    tm_check '[ ! -e "$TM_DIR/$prog.rem" ]' "$prog.rem in the current directory"
  done
done
tm_done
