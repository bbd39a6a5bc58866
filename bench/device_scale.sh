#!/usr/bin/env bash
# Every view's picture maximised on a 3840x2160 screen, at scale 1 and at
# scale 2 (a 1920x1080 layout whose pictures have the device pixels), side
# by side: medians of the benchmarks' repetitions, in their own units. Goal:
# no view slower at scale 2 than the budget it keeps at scale 1.
# Usage: bench/device_scale.sh [build directory]
set -euo pipefail

build=${1:-build}
for program in bench_orbivis_views bench_orbivis_colored_3d bench_streuwerk_views bench_streuwerk_simulation; do
  if [[ ! -x $build/bench/$program ]]; then
    echo "missing $build/bench/$program: build the benchmarks first" >&2
    exit 1
  fi
done

# The medians of one program's cases at one scale, as "case time unit"; a
# case is named without its size: the Orbivis cases by their state, the
# Streuwerk ones by the benchmark alone.
medians() {
  local program=$1 filter=$2 scale=$3
  QT_SCALE_FACTOR=$scale "$build/bench/$program" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"?,/ {
      name = $1; gsub(/"/, "", name)
      split(name, part, "/")
      key = part[1]
      if (part[2] ~ /^[0-9]$/) key = key " state " part[3]  # Orbivis: size index, state index
      print key, $3, $5
    }'
}

side_by_side() {
  local program=$1 filter1=$2 filter2=$3
  join -j1 -t'|' \
    <(medians "$program" "$filter1" 1 | awk '{k = $1; for (i = 2; i < NF - 1; ++i) k = k " " $i; print k "|" $(NF - 1) " " $NF}' | sort) \
    <(medians "$program" "$filter2" 2 | awk '{k = $1; for (i = 2; i < NF - 1; ++i) k = k " " $i; print k "|" $(NF - 1) " " $NF}' | sort) |
    awk -F'|' '{ printf "%-34s %14s %14s\n", $1, $2, $3 }'
}

printf "%-34s %14s %14s\n" "case" "4K, scale 1" "scale 2"
# The Orbivis cases are named view/size index/state index.
side_by_side bench_orbivis_views '^BM_[A-Za-z0-9]+/2/' '^BM_[A-Za-z0-9]+/1/'
side_by_side bench_orbivis_colored_3d '^BM_[A-Za-z0-9]+/2/' '^BM_[A-Za-z0-9]+/1/'
side_by_side bench_streuwerk_views '/(3840|3835)/' '/(1920|1915)/'
side_by_side bench_streuwerk_simulation 'Graph.*/3840/' 'Graph.*/1920/'
