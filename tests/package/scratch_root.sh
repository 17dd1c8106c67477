#!/usr/bin/env bash
# The package unpacked into a scratch root (dpkg -x), each program run from it
# as an ordinary user (as root: nobody, through setpriv) whose home is fresh:
# the values live in ~/.local/state/SUITE/NAME.rem and carry over from one run
# to the next, and nothing is written beside the installed programs.
#   scratch_root.sh PACKAGE.deb SUITE
set -u
. "$(dirname "$0")/../tmux/lib.sh"
deb=$(realpath "$1") suite=$2
tm_init
root=$TM_DIR/root home=$TM_DIR/home
dpkg -x "$deb" "$root" || { echo "dpkg -x $deb failed"; exit 1; }
mkdir -p "$home"
if [ "$(id -u)" -eq 0 ]; then
  user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chown 65534:65534 "$home"
  chmod 711 "$TM_DIR"
else
  user=()
  chmod -R a-w "$root"
fi
before=$(cd "$root" && find . -printf '%p %m %s %T@\n' | sort)

# One run: the keys, then ESC; the program ends with status 0.
run() {
  tm_run "${user[@]}" env -u XDG_STATE_HOME HOME="$home" PATH="$root/usr/bin:/usr/bin:/bin" "$prog"
  tm_wait_text "Leertaste" || return 1
  tm_keys "$@" Escape
  tm_expect_exit 0
}

for prog in vardek solmir tigrun; do
  TM_CASE=$prog
  state=$home/.local/state/$suite/$prog.rem
  run || continue                # the defaults, saved
  tm_check '[ -f "$state" ]' "no $state after the first run" || continue
  defaults=$(od -An -tx1 "$state")
  run Space b                    # the supply voltage one step up
  first=$(od -An -tx1 "$state")
  run                            # ESC at once writes back what was read
  second=$(od -An -tx1 "$state")
  tm_check '[ "$first" != "$defaults" ]' "the step up was not saved"
  tm_check '[ "$second" = "$first" ]' "the second run did not start from the saved values"
  [ "$(id -u)" -ne 0 ] || tm_check '[ "$(stat -c %u "$state")" = 65534 ]' "$state is not the user's"
  tm_check '[ "$(stat -c %a "$home/.local/state/$suite")" = 700 ]' "the state folder is not private"
done
TM_CASE=""
after=$(cd "$root" && find . -printf '%p %m %s %T@\n' | sort)
tm_check '[ "$after" = "$before" ]' "the scratch root changed: $(diff <(echo "$before") <(echo "$after"))"
[ -w "$root" ] || chmod -R u+w "$root"
tm_done
