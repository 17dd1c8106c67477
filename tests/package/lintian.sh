#!/usr/bin/env bash
# lintian finds nothing in the package, not even at its pedantic and
# informational levels (the German words it takes for typos are overridden
# in the package itself).
#   lintian.sh PACKAGE.deb
set -u
command -v lintian >/dev/null || { echo "skipped: no lintian"; exit 77; }
out=$(lintian --info --display-info --pedantic --fail-on error,warning,info,pedantic "$1" 2>&1)
status=$?
out=$(grep -v '^running with root privileges is not recommended!$' <<<"$out")
[ -z "$out" ] || echo "$out"
[ "$status" -eq 0 ] && [ -z "$out" ]
