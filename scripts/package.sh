#!/usr/bin/env bash
# Installs what is missing, builds both programs in Release into
# build-package/ and makes their Debian package; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >&2
cmake --build "$build" -j"$(nproc)" --target orbivis streuwerk >&2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB) >&2
realpath "$build"/*.deb
