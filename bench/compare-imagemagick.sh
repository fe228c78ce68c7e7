#!/usr/bin/env bash
# Times our Hermite stretch against ImageMagick's Hermite resize on the same
# sizes, both on one thread, and prints how many times faster ours is.
# Usage: bench/compare-imagemagick.sh [build folder]
# ImageMagick reads a memory-mapped MPC picture and writes to null:, so its
# figure holds the resize and its per-command overhead, not decoding.
set -euo pipefail
build=${1:-build}
bench="$build/bench/zandrel_bench"
# By its full path: another "convert" may come first on the PATH.
convert=/usr/bin/convert
if [ ! -x "$convert" ]; then
  echo "compare-imagemagick: ImageMagick ($convert) not found; skipped"
  exit 0
fi
if [ ! -x "$bench" ]; then
  echo "compare-imagemagick: $bench not built; skipped"
  exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# One thread: OMP_NUM_THREADS also keeps -bench from repeating the run for
# every thread count.
export OMP_NUM_THREADS=1 MAGICK_THREAD_LIMIT=1
magick_limits=(-limit thread 1 -limit memory 2GiB -limit map 4GiB)

"$convert" -size 90x24 xc: -seed 1 +noise Random "$scratch/small.mpc"
"$convert" -size 2048x2048 xc: -seed 2 +noise Random "$scratch/large.mpc"

# Our time per call in microseconds, from the benchmark binary's JSON.
ours() {
  "$bench" --benchmark_filter="^BM_StretchHermite/$1\$" --benchmark_format=json --benchmark_min_time=0.5 2>/dev/null |
    awk -F': ' '
      /"real_time"/ { gsub(/,/, "", $2); t = $2 }
      /"time_unit"/ { gsub(/[",]/, "", $2); u = $2 }
      END {
        f = (u == "ns") ? 0.001 : (u == "ms") ? 1000 : (u == "s") ? 1000000 : 1
        printf "%.1f", t * f
      }'
}

# ImageMagick's time per run in microseconds, from -bench.
theirs() {
  local input=$1 size=$2 iterations=$3
  "$convert" "${magick_limits[@]}" -bench "$iterations" "$input" -filter Hermite -resize "$size!" null: 2>&1 |
    awk '/Performance\[1\]/ { for (i = 1; i <= NF; ++i) if ($i ~ /ips$/) { sub(/ips$/, "", $i); printf "%.1f", 1000000 / $i } }'
}

printf '%-26s %14s %16s %8s\n' "Hermite stretch" "ours (us)" "ImageMagick (us)" "ratio"
status=0
while read -r name input size iterations; do
  a=$(ours "$name")
  b=$(theirs "$scratch/$input" "$size" "$iterations")
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { if (a > 0) printf "%.1f", b / a; else print "n/a" }')
  printf '%-26s %14s %16s %7sx\n' "$name" "$a" "$b" "$ratio"
  awk -v r="$ratio" 'BEGIN { exit !(r + 0 < 3) }' && status=1
done <<'SIZES'
90x24_to_300x60 small.mpc 300x60 400
2048x2048_to_1024x1024 large.mpc 1024x1024 10
2048x2048_to_4096x4096 large.mpc 4096x4096 3
SIZES
if [ "$status" -ne 0 ]; then
  echo "goal missed: the stretch should be at least 3 times as fast as ImageMagick"
fi
exit 0
