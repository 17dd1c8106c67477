#!/usr/bin/env bash
# cmake --install into a scratch prefix: the programs in bin/, their
# description files with the copyright and changelog in
# share/doc/npn-calculators/, the compressed manual pages in share/man/man1/,
# the lintian overrides, and nothing else.
#   install_check.sh CMAKE BUILD_DIR DOCS_DIR
set -uo pipefail
cmake=$1 build=$2 docs=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() { echo "install: $*" >&2; failed=1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "install: cmake --install failed" >&2; exit 1; }

doc=share/doc/npn-calculators
expected=("$doc/copyright" "$doc/changelog.gz" share/lintian/overrides/npn-calculators)
for prog in vardek solmir tigrun; do
  desc=${prog^^}.TXT page=share/man/man1/$prog.1.gz
  expected+=("bin/$prog" "$doc/$desc" "$page")
  [ -f "$prefix/bin/$prog" ] && [ -x "$prefix/bin/$prog" ] || fail "bin/$prog is missing or not executable"
  cmp -s "$docs/$desc" "$prefix/$doc/$desc" || fail "$doc/$desc is not docs/$desc"
  gzip -dc "$prefix/$page" | cmp -s "$docs/man/$prog.1" - || fail "$page is not docs/man/$prog.1 compressed"
  # man finds the page under the prefix.
  if command -v man >/dev/null; then
    found=$(man -M "$prefix/share/man" -w "$prog" 2>/dev/null)
    [ "$found" = "$prefix/$page" ] || fail "man -M $prefix/share/man does not find $prog (got: '$found')"
  fi
  # Without a terminal the program starts nothing and ends with status 1.
  if [ -x "$prefix/bin/$prog" ]; then
    (cd "$prefix" && timeout 10 "$prefix/bin/$prog" </dev/null >/dev/null 2>&1)
    status=$?
    [ "$status" -eq 1 ] || fail "$prog without a terminal ended with status $status, not 1"
    [ ! -e "$prefix/bin/$prog.rem" ] || fail "$prog without a terminal wrote $prog.rem"
  fi
done

actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  fail "the installed files differ from the expected ones:"
  diff <(echo "$wanted") <(echo "$actual") >&2
fi
exit $failed
