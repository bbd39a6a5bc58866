#!/bin/sh
# Renders the pictures of the help documents again from the programs
# themselves (offscreen, about two minutes) into this folder. Run it after a
# window changed; build directory: $BUILD_DIR or build-helppictures.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-helppictures}
cmake -S "$root" -B "$build" -DBUILD_HELP_PICTURES=ON -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target helppictures
for program in orbivis streuwerk diagrams; do
  QT_QPA_PLATFORM=offscreen "$build/tools/helppictures/helppictures" "$program" "$root/help/pictures"
done
echo "Check the pictures and the numbers the help quotes from them (comparison, hidden charge)."
