#!/usr/bin/env bash
# The command line without a terminal: --help and --version (-h, -V) answer
# on standard output, an unknown option, a bad value and an extra argument
# are refused with status 2 in one line of at most 80 columns, -- ends the
# options, --report and --spice print a design and refuse a file they cannot
# read with status 1, and a standard output that takes nothing (/dev/full)
# gives one line and status 1. None of them draws anything or touches a file:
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
# A text file of the user's that is no settings file at all.
printf 'Einkaufsliste\nMilch\nBrot\n' >notes.txt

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
# usage ARGUMENT REASON: the one line of a usage error.
usage() { printf '%s: %s: %s' "$name" "$1" "$2"; }
one_line() {
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "stderr is not one line: $err"
    [ "$(printf '%s' "$err" | wc -m)" -le 80 ] || fail "stderr is over 80 columns: $err"
}

files_now() { find . -printf '%p %s %m %T@\n' | sort; sha256sum "$name.rem"; }
before=$(files_now)

case="--help"
run --help
[ "$status" = 0 ] || fail "status $status"
[[ "$out" == "Aufruf: $name [DATEI]"$'\n'* ]] || fail "usage: $out"
for word in "--report" "--spice" "--version" "$name.rem" "ngspice"; do
    [[ "$out" == *"$word"* ]] || fail "the usage does not name $word"
done
[ -z "$err" ] || fail "stderr: $err"
nothing_drawn

for option in -h --help; do
    case="$option as --help"
    run "$option"
    help_text=$(./"$name" --help)
    expect 0 "$help_text" ""
done
for word in "--fu HZ" "--rs OHM" "--rl OHM" "Nachrechnung" "4,7k" "-V" "-h"; do
    [[ "$help_text" == *"$word"* ]] || fail "the usage does not name $word"
done
for option in --version -V; do
    case="$option"
    run "$option"
    expect 0 "$name $version" ""
done

for bad in --bogus --Help --report=x -x; do
    case="unknown option $bad"
    run "$bad"
    expect 2 "" "$(usage "$bad" "unbekannte Option, siehe --help")"
done

# One argument too many, whatever the first was.
for args in "a.rem b.rem" "--report a.rem b.rem" "--spice a.rem b.rem" "--help b.rem" "--version b.rem" \
            "b.rem --help"; do
    case="extra argument in $args"
    # shellcheck disable=SC2086
    run $args
    expect 2 "" "$(usage b.rem "überzähliges Argument, siehe --help")"
done
case="two options"
run --report --spice
expect 2 "" "$(usage --spice "überzähliges Argument, siehe --help")"
case="an unknown option after a file"
run a.rem --bogus
expect 2 "" "$(usage --bogus "unbekannte Option, siehe --help")"

# A long argument: the line stays one of 80 columns, the argument shortened
# in its middle, its end kept.
long="--$(printf 'x%.0s' $(seq 1 200))END"
for args in "$long" "a.rem $long.rem"; do
    case="a long argument"
    # shellcheck disable=SC2086
    run $args
    [ "$status" = 2 ] || fail "status $status"
    one_line
    [[ "$err" == "$name: --x"*"...x"*"END"* ]] || fail "not shortened in its middle: $err"
done

# The values of the signal side: only with --report or --spice, a number
# with a point or a comma and k or M.
for args in "--report --fu 0" "--spice --rl 0"; do
    case="$args"
    # shellcheck disable=SC2086
    run $args
    expect 2 "" "$(usage "${args#* }" "muss größer als 0 sein")"
done
for value in x 4,7,1 -5 1e3 4.7K ""; do
    case="--rs of '$value'"
    run --report --rs "$value"
    expect 2 "" "$(usage "--rs $value" "keine Zahl (etwa 20, 4,7k oder 1.5M)")"
done
case="--rl without its value"
run --report --rl
expect 2 "" "$(usage --rl "Wert fehlt, siehe --help")"
case="--fu without --report"
run --fu 20
expect 2 "" "$(usage --fu "nur mit --report oder --spice")"
case="--fu with --help"
run --help --fu 20
expect 2 "" "$(usage --fu "nur mit --report oder --spice")"
for args in "--report --rl 4,7k --rs 1.5k --fu 50" "--report --rl=4.7k --rs=1500 --fu=50" \
            "--rl 4700 --fu 50 --rs 1,5k --report"; do
    case="values as given: $args"
    # shellcheck disable=SC2086
    run $args
    [ "$status" = 0 ] || fail "status $status: $err"
    [[ "$out" == *$'\nfu='*" 50 Hz"$'\nRs='*" 1.5 kOhm"$'\nRL='*" 4.7 kOhm"$'\n'* ]] ||
        [ "$name" = tigrun ] || fail "the values used are not printed: $out"
done
case="the defaults of the signal side"
run --report
[[ "$out" == *$'\nfu='*" 20 Hz"$'\nRs='*" 0 Ohm"$'\nRL='*"keine"* ]] ||
    [ "$name" = tigrun ] || fail "the defaults are not printed: $out"
[[ "$out" == *$'\nNachrechnung'*$'\nHinweise'* ]] || fail "no closer section: $out"
case="--spice with a load"
run --spice --rl 1M --rs 50
[ "$status" = 0 ] || fail "status $status: $err"
[[ "$out" == *$'\nRL o 0 1000000\n'* && "$out" == *$'\nRS in s 50\n'* ]] ||
    [ "$name" = tigrun ] || fail "the netlist has no RL and RS: $out"

# -- ends the options: what follows is the file, even if it looks like an
# option.
case="-- and a file named -x.rem"
run --report -- -x.rem
expect 1 "" "$name: -x.rem: Datei fehlt"
case="-- then an option-like argument too many"
run --report -- -x.rem --spice
expect 2 "" "$(usage --spice "überzähliges Argument, siehe --help")"
case="-- and a missing file"
run --spice -- --report
expect 1 "" "$name: --report: Datei fehlt"

# Standard output that takes nothing: one line, status 1.
for args in --help -h --version -V --report --spice; do
    case="$args into /dev/full"
    "./$name" $args </dev/null >/dev/full 2>"$dir/err"
    status=$? err=$(cat "$dir/err")
    [ "$status" = 1 ] || fail "status $status"
    [ "$err" = "$name: Standardausgabe: Schreiben misslungen" ] || fail "stderr: $err"
done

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

# Refused before anything is drawn or read, on the screen too, and never
# written.
for option in "" --report --spice; do
    case="${option:-the screen} with a text file"
    run $option notes.txt
    expect 1 "" "$name: notes.txt: ist keine Datei von $name"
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
