#!/usr/bin/env bash
# The dot-intensity picture of Orbivis against a vectorised numpy/scipy
# rendering of the same picture (bench/dot_density_numpy.py, one thread),
# case by case next to each other: the median wall time of each side and
# their ratio (numpy / Orbivis). Usage:
#   bench/compare_numpy.sh [build directory] [repetitions]
# The build directory must hold bench/bench_orbivis_views (default: build).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
repetitions=${2:-7}
bench="$build/bench/bench_orbivis_views"
python=/usr/bin/python3

if [[ ! -x $bench ]]; then
  echo "missing $bench: build the target bench_orbivis_views first" >&2
  exit 1
fi
# numpy and scipy serve this comparison only; nothing else needs them.
if ! $python -c "import numpy, scipy" 2>/dev/null; then
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends python3-numpy python3-scipy
fi

# Index of a size and a state in bench/OrbivisBenchSupport.h's tables.
sizes=("1:1920x1080" "2:3840x2160")
states=("0:1,0,0" "1:4,2,1" "2:20,0,0" "3:20,19,19")

printf '%-10s %-12s %12s %12s %8s\n' size "(n,l,m)" "orbivis ms" "numpy ms" ratio
worst=""
for size in "${sizes[@]}"; do
  for state in "${states[@]}"; do
    orbivis_ms=$(QT_QPA_PLATFORM=offscreen "$bench" \
      --benchmark_filter="^BM_DotIntensity/${size%%:*}/${state%%:*}/" \
      --benchmark_repetitions="$repetitions" --benchmark_format=json 2>/dev/null |
      $python -c '
import json, sys
runs = json.load(sys.stdin)["benchmarks"]
print([r for r in runs if r.get("aggregate_name") == "median"][0]["real_time"])')
    numpy_ms=$($python "$here/dot_density_numpy.py" --state "${state#*:}" --size "${size#*:}" \
      --repeats "$repetitions" | sed 's/.*median_ms=//')
    ratio=$($python -c "print(f'{$numpy_ms / $orbivis_ms:.1f}')")
    printf '%-10s %-12s %12.2f %12.2f %8s\n' "${size#*:}" "(${state#*:})" "$orbivis_ms" "$numpy_ms" "$ratio"
    worst=$($python -c "print(min(float(x) for x in '$worst $ratio'.split()))")
  done
done
echo "smallest ratio: $worst (goal: at least 5)"
