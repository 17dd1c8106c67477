#!/usr/bin/env bash
# The manual pages format without a warning (groff, man, and mandoc's
# lint with its style checks), have their sections, and name the program's
# description file, settings file and options.
#   man_check.sh MAN_DIR       (exit 77: skipped, no groff and not root)
set -uo pipefail
export LC_ALL=C.UTF-8
dir=$1
if ! command -v groff >/dev/null || ! command -v tbl >/dev/null; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq groff-base >/dev/null 2>&1
  fi
  command -v groff >/dev/null || { echo "man pages: groff not installed, skipped"; exit 77; }
fi
failed=0
fail() { echo "$*" >&2; failed=1; }

for prog in vardek solmir tigrun; do
  page=$dir/$prog.1
  warnings=$(groff -k -t -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
  if command -v mandoc >/dev/null; then
    warnings=$(mandoc -Tlint -W style "$page" 2>&1) || fail "mandoc -Tlint $page: failed"
    [ -z "$warnings" ] || fail "mandoc -Tlint $page: $warnings"
  else
    fail "mandoc not installed"
  fi
  # man itself, as the user runs it, where installed.
  if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l $page: $warnings"
  fi
  text=$(groff -k -t -man -Tutf8 -P-cbou "$page" 2>/dev/null)
  for section in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN TASTEN DATEIEN EXIT-STATUS "SIEHE AUCH"; do
    grep -q "^$section\$" <<<"$text" || fail "$page: no section $section"
  done
  for name in "${prog^^}.TXT" "$prog.rem" "$prog [DATEI]" "--report [DATEI]" "--spice [DATEI]" \
              "--help" "--version"; do
    grep -qF -- "$name" <<<"$text" || fail "$page: does not name $name"
  done
  # Nothing runs past the 80 columns of a terminal.
  while IFS= read -r line; do
    [ ${#line} -le 80 ] || fail "$page: wider than 80 columns: $line"
  done <<<"$text"
done
exit $failed
