#!/usr/bin/env bash
# The schematic screen a real terminal shows is the one of the picture: the
# program in tmux from its defaults, Space, then its screen against the text
# of what the picture tool draws.
#   picture_tmux.sh PROGRAM PICTURE_TOOL
. "$(dirname "$0")/../tmux/lib.sh"
tool=$(realpath "$2")
name=$(basename "$1")
# The copy in the scratch directory starts from the defaults.
tm_init "$1"
expected=$("$tool" --text) || tm_fail "$tool --text failed"
tm_run "./$name"
tm_wait_text "Leertaste"
tm_keys Space
same() { [ "$(tm_screen)" = "$expected" ]; }
if ! tm_poll same; then
  tm_fail "the terminal does not show the picture's screen"
  diff <(echo "$expected") <(tm_screen)
fi
tm_keys Escape
tm_expect_exit 0
tm_done
