#!/usr/bin/env bash
# A long run of each program (bench/soak_streuwerk.cpp, bench/soak_orbivis.cpp)
# on the offscreen platform: resident memory and time per step should stay
# flat (within 5 % from the first interval to the last), and the counts'
# invariants hold. Not run by the tests. Usage:
#   bench/soak.sh [build directory] [minutes per program] [seconds per report]
set -euo pipefail
build=${1:-build}
minutes=${2:-30}
seconds=${3:-60}
status=0
for program in streuwerk orbivis; do
  soak="$build/bench/soak_$program"
  if [[ ! -x $soak ]]; then
    echo "missing $soak: build the target soak_$program first" >&2
    exit 1
  fi
  echo "== $program, $minutes minutes"
  "$soak" --minutes "$minutes" --report-seconds "$seconds" 2> >(grep -v "plugin does not support" >&2) || status=$?
done
exit $status
