#!/usr/bin/env bash
# The command line without a terminal: --help and --version answer on
# standard output, an unknown option and an extra argument are refused with
# status 2, --report and --spice print a design and refuse a file they
# cannot read with status 1. None of them draws anything or touches a file:
# the program's folder, its settings file and the user's state directory
# stay as they were, byte for byte and time for time.
# Usage: options.sh PATH-TO-PROGRAM VERSION
set -u
prog=$(readlink -f "$1") version=$2
name=$(basename "$prog")
dir=$(mktemp -d "${TMPDIR:-/tmp}/options.XXXXXX")
trap 'rm -rf "$dir"' EXIT
# The program's folder, watched; what the calls write goes beside it.
mkdir "$dir/folder" && cd "$dir/folder" || exit 1
cp "$prog" "./$name"
mkdir home state
export HOME=$PWD/home XDG_STATE_HOME=$PWD/state
# A settings file of ten bytes beside the program: Ub = 12 V, the rest as
# the defaults.
printf '\0\0\0\0\0\0\0\300\002\100' >"$name.rem"

failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

# run ARGS...: status, stdout and stderr of one call, stdin not a terminal.
run() {
    "./$name" "$@" </dev/null >"$dir/out" 2>"$dir/err"
    status=$?
    out=$(cat "$dir/out") err=$(cat "$dir/err")
}
expect() {  # status, stdout, stderr as expected
    [ "$status" = "$1" ] || fail "status $status, expected $1"
    [ "$out" = "$2" ] || fail "stdout: $(printf '%q' "$out"), expected $(printf '%q' "$2")"
    [ "$err" = "$3" ] || fail "stderr: $(printf '%q' "$err"), expected $(printf '%q' "$3")"
}
nothing_drawn() {
    if LC_ALL=C grep -q $'\033' "$dir/out" "$dir/err"; then fail "an escape sequence was written"; fi
}
hint="Mehr mit »$name --help«."

files_now() { find . -printf '%p %s %m %T@\n' | sort; sha256sum "$name.rem"; }
before=$(files_now)

case="--help"
run --help
[ "$status" = 0 ] || fail "status $status"
[[ "$out" == "Aufruf: $name [DATEI]"$'\n'* ]] || fail "usage: $out"
for word in "--report [DATEI]" "--spice [DATEI]" "--version" "$name.rem" "ngspice"; do
    [[ "$out" == *"$word"* ]] || fail "the usage does not name $word"
done
[ -z "$err" ] || fail "stderr: $err"
nothing_drawn

case="--version"
run --version
expect 0 "$name $version" ""

for bad in -h --bogus -- --Help --report=x; do
    case="unknown option $bad"
    run "$bad"
    expect 2 "" "$name: unbekannte Option »$bad«"$'\n'"$hint"
done

# One argument too many, whatever the first was.
for args in "a.rem b.rem" "--report a.rem b.rem" "--spice a.rem b.rem" "--help b.rem" "--version b.rem"; do
    case="extra argument after ${args% *}"
    # shellcheck disable=SC2086
    run $args
    expect 2 "" "$name: überzähliges Argument »b.rem«"$'\n'"$hint"
done
case="two options"
run --report --spice
expect 2 "" "$name: überzähliges Argument »--spice«"$'\n'"$hint"
case="an unknown option after a file"
run a.rem --bogus
expect 2 "" "$name: unbekannte Option »--bogus«"$'\n'"$hint"

case="--report of the program's own file"
run --report
[ "$status" = 0 ] || fail "status $status: $err"
[[ "$out" == *"+Ub="*" 12.0 V"* ]] || fail "the report does not show the file's Ub: $out"
nothing_drawn
case="--spice of the program's own file"
run --spice
[ "$status" = 0 ] || fail "status $status: $err"
[[ "$out" == *$'\nVUB ub 0 12\n'* ]] || fail "the netlist does not hold the file's Ub: $out"
nothing_drawn

for option in --report --spice; do
    case="$option of a missing file"
    run "$option" missing.rem
    expect 1 "" "$name: missing.rem: Datei fehlt"
    [ ! -e missing.rem ] || fail "missing.rem was made"
    case="$option of a folder"
    run "$option" home
    expect 1 "" "$name: home: ist ein Ordner"
done

case="a file no terminal can draw"
run a.rem
[ "$status" = 1 ] || fail "status $status"
[ ! -e a.rem ] || fail "a.rem was made without a terminal"

case="no file touched"
[ "$(files_now)" = "$before" ] || fail "files changed:"$'\n'"$before"$'\n---\n'"$(files_now)"

if [ "$failures" -eq 0 ]; then echo PASS; exit 0; fi
echo "$failures failure(s)"
exit 1
