#!/usr/bin/env bash
# Starts a program on a virtual screen with the AT-SPI accessibility bus and
# reads its tree as a screen reader does (scripts/accessibility-bus-check.py).
# Usage: accessibility-bus-check.sh PROGRAM NAME
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for tool in xvfb-run dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || { echo "missing at-spi-bus-launcher: run scripts/install-deps.sh" >&2; exit 1; }
export RUNTIME_LAUNCHER="$launcher" CHECK_SCRIPT="$here/accessibility-bus-check.py"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
exec xvfb-run -a -s "-screen 0 1600x900x24" dbus-run-session -- bash -c '
  # The virtual screen may take a moment to accept clients on a busy machine.
  for attempt in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.2
  done
  "$RUNTIME_LAUNCHER" --launch-immediately &
  launcher=$!
  sleep 1
  status=0
  /usr/bin/python3 "$CHECK_SCRIPT" "$@" || status=$?
  kill $launcher 2>/dev/null || true
  exit $status' bash "$@" 2> >(grep -v "Failed to set fd limit\|XDG_RUNTIME_DIR" >&2)
