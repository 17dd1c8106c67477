#!/usr/bin/env bash
# The package is reproducible: the sources copied into another folder,
# configured there afresh with only the programs and the package, under
# umask 077 and another locale, give a package of the same bytes as
# PACKAGE.deb, built from SOURCES; every mode in it is Debian's.
#   reproducible.sh SOURCES PACKAGE.deb
set -uo pipefail
src=$(readlink -f "$1") deb=$(readlink -f "$2")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/another/folder/npn-calculators

# The files of the sources as they stand, without build folders; the last
# commit's time goes with them, as a clone would carry it.
mkdir -p "$copy"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$src" log -1 --format=%ct)}
  export SOURCE_DATE_EPOCH
  git -C "$src" ls-files -z --cached --others --exclude-standard |
    (cd "$src" && xargs -0 cp --parents -t "$copy" 2>/dev/null)
else
  echo "skipped: the sources are no git checkout, so no commit time to build with"
  exit 77
fi

(umask 077 && export LC_ALL=C.UTF-8 LANG=C.UTF-8 &&
  cmake -S "$copy" -B "$copy/build" -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$copy/build" -j "${JOBS:-4}" --target package) >"$scratch/log" 2>&1 ||
  { cat "$scratch/log"; exit 1; }
again=$(ls "$copy"/build/package/*.deb)
# The modes: of the archive's own members, and of everything in it.
bad=$(ar tv "$again" | awk '$1 != "rw-r--r--"')
bad+=$(dpkg-deb -c "$again" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x)$/')
bad+=$(dpkg-deb --ctrl-tarfile "$again" | tar tv | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x)$/')
if [ -n "$bad" ]; then echo "modes under umask 077:"; echo "$bad"; exit 1; fi
first=$(sha256sum <"$deb") second=$(sha256sum <"$again")
echo "$deb: $first"
echo "$again: $second"
if [ "$first" != "$second" ]; then
  command -v diffoscope >/dev/null && diffoscope "$deb" "$again" | head -50
  exit 1
fi
