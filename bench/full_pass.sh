#!/usr/bin/env bash
# The whole viewer as a user meets it (bench/orbivis_pass_timer.cpp): the
# time from the start to the first finished redraw pass, one full redraw
# pass with "All visible" at 1920x1080, and the resident memory with all
# views open at 3840x2160; then the same 3840x2160 screen at scale 1 and at
# scale 2 (a 1920x1080 layout whose pictures have the device pixels) side
# by side. Goals: start <= 400 ms, pass <= 40 ms, memory <= 300 MB, and at
# scale 2 a pass under 60 ms. Usage:
#   bench/full_pass.sh [build directory] [starts]
set -euo pipefail

build=${1:-build}
starts=${2:-5}
timer="$build/bench/orbivis_pass_timer"
if [[ ! -x $timer ]]; then
  echo "missing $timer: build the target orbivis_pass_timer first" >&2
  exit 1
fi

echo "== start to first pass, full pass: 1920x1080, $starts starts"
for ((k = 0; k < starts; ++k)); do
  "$timer" --screen 1920x1080 --passes 15 --started-at "$(date +%s%N)" 2>/dev/null | grep -v '^screen'
done
echo "== memory with all views open: 3840x2160"
"$timer" --screen 3840x2160 --passes 5 2>/dev/null
echo "== a 3840x2160 screen at scale 1 and at scale 2"
"$timer" --screen 3840x2160 --passes 15 2>/dev/null | grep -E '^screen|full_pass'
QT_SCALE_FACTOR=2 "$timer" --screen 3840x2160 --passes 15 2>/dev/null | grep -E '^screen|full_pass'
