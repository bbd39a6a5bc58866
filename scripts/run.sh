#!/usr/bin/env bash
# Sets up, builds and starts one program: orbivis (default) or streuwerk.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-orbivis}"
case "$program" in
  orbivis|streuwerk) ;;
  *) echo "usage: $0 [orbivis|streuwerk]" >&2; exit 2 ;;
esac
bash scripts/build.sh
exec "./build/$program/$program"
