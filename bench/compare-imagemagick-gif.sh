#!/usr/bin/env bash
# Times our colour reduction, Stucki dithering and GIF writing of the
# benchmark's 1024 x 1024 photograph against ImageMagick's 256-colour
# Floyd-Steinberg reduction and GIF writing of the same picture, both on one
# thread, and compares the quality of both files against the original.
# Usage: bench/compare-imagemagick-gif.sh [build folder]
# ImageMagick reads a memory-mapped MPC picture, so neither side's figure
# holds decoding; ours encodes into memory, ImageMagick into a file in the
# page cache.
set -euo pipefail
build=${1:-build}
bench="$build/bench/zandrel_bench"
convert=/usr/bin/convert
compare=/usr/bin/compare
if [ ! -x "$convert" ] || [ ! -x "$compare" ]; then
  echo "compare-imagemagick-gif: ImageMagick ($convert) not found; skipped"
  exit 0
fi
if [ ! -x "$bench" ]; then
  echo "compare-imagemagick-gif: $bench not built; skipped"
  exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export OMP_NUM_THREADS=1 MAGICK_THREAD_LIMIT=1
runs=7

"$bench" --write-photo="$scratch/photo.ppm" --write-photo-gif="$scratch/ours.gif"
"$convert" "$scratch/photo.ppm" "$scratch/photo.mpc"

# Our times per run in milliseconds, one line each.
"$bench" --benchmark_filter='^BM_PhotoToGif$' --benchmark_repetitions=$runs --benchmark_min_time=0.3 \
  --benchmark_format=json 2>/dev/null |
  awk -F': ' '
    /"run_type": "aggregate"/ { skip = 1 }
    /"run_type": "iteration"/ { skip = 0 }
    /"real_time"/ && !skip { gsub(/,/, "", $2); print $2 + 0 }' >"$scratch/ours.txt"

# ImageMagick's times per run in milliseconds: the whole command less the
# median of the same command that only maps the picture and writes nothing
# (its start-up). Its own -bench figure is not used: it repeats more than
# the work and came out above a whole run of the command.
elapsed_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
for _ in $(seq $runs); do
  elapsed_ms "$convert" -limit thread 1 "$scratch/photo.mpc" null:
done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }' >"$scratch/startup.txt"
startup=$(cat "$scratch/startup.txt")
for _ in $(seq $runs); do
  t=$(elapsed_ms "$convert" -limit thread 1 "$scratch/photo.mpc" -dither FloydSteinberg -colors 256 "$scratch/theirs.gif")
  awk -v t="$t" -v s="$startup" 'BEGIN { printf "%.1f\n", (t - s) / 1000 }'
done >"$scratch/theirs.txt"

spread() {
  sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.1f %.1f %.1f", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
psnr() {
  { "$compare" -metric PSNR "$scratch/photo.mpc" "$1" null: 2>&1 || true; } | awk '{ print $1 + 0 }'
}

read -r a_min a_med a_max <<<"$(spread "$scratch/ours.txt")"
read -r b_min b_med b_max <<<"$(spread "$scratch/theirs.txt")"
a_psnr=$(psnr "$scratch/ours.gif")
b_psnr=$(psnr "$scratch/theirs.gif")
ratio=$(awk -v a="$a_med" -v b="$b_med" 'BEGIN { if (a > 0) printf "%.1f", b / a; else print "n/a" }')

echo "GIF of a 1024x1024 photograph, $runs runs each (min / median / max ms), PSNR against the original"
echo "  (ImageMagick's start-up, $(awk -v s="$startup" 'BEGIN { printf "%.1f", s / 1000 }') ms, taken off its times)"
printf '  %-34s %7s / %7s / %7s ms   PSNR %6s dB\n' "ours (octree 236 + static 20, Stucki)" "$a_min" "$a_med" "$a_max" "$a_psnr"
printf '  %-34s %7s / %7s / %7s ms   PSNR %6s dB\n' "ImageMagick (-colors 256, FS dither)" "$b_min" "$b_med" "$b_max" "$b_psnr"
echo "  ratio of medians: ${ratio}x"
awk -v r="$ratio" 'BEGIN { exit !(r + 0 < 3) }' && echo "goal missed: at least 3 times as fast as ImageMagick"
awk -v a="$a_psnr" -v b="$b_psnr" 'BEGIN { exit !(a + 1 < b) }' && echo "goal missed: PSNR at most 1 dB below ImageMagick's"
exit 0
