#!/usr/bin/env bash
# Puts the number type Real (shell/real/real.h) in place of long double in the
# programs, their tests, benchmarks and tools: every use renamed, the header
# included where a file names it. Run it again after
# a merge has brought new uses; the own type and its comparison with the
# hardware keep their long doubles. Every file it changes is formatted.
#   tools/use_real.sh
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(grep -rlw 'long double' shell emitter collector switching tests bench tools \
    --include='*.cpp' --include='*.h' | grep -v -e '^shell/real/' -e '^tests/real/' -e '^tests/fuzz/fuzz_real' | sort)
for f in "${files[@]}"; do
  sed -i 's/\blong double\b/Real/g' "$f"
  python3 - "$f" <<'PY'
import sys
path = sys.argv[1]
lines = open(path).read().split('\n')
include = '#include "shell/real/real.h"'
if include not in lines:
    at = [i for i, l in enumerate(lines) if l.startswith('#include')]
    if at:
        where = at[-1] + 1
    else:
        where = next((i + 1 for i, l in enumerate(lines) if l.startswith('#pragma once')), 0)
    lines.insert(where, include)
open(path, 'w').write('\n'.join(lines))
PY
  clang-format -i "$f"
done
echo "Real in place of long double in ${#files[@]} files"
