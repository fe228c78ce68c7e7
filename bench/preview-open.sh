#!/usr/bin/env bash
# Opening long bars with the preview shown, in the whole program
# (zandrel_preview_bench): 1,000 buttons, whose page shows by itself;
# 10,000, whose page waits behind the preview's panel; 3,000 with the page
# asked for, as the user does on that panel (at 10,000 the engine stops
# loading the page's pictures part way); and 10,000 with the preview hidden
# for comparison. Each run prints the times, the peaks of
# the program and of every browser helper process, and the rise of the
# machine's shared memory. A run that fails, is killed or passes its time
# limit fails the whole script, which says which run it was.
set -euo pipefail
build=${1:-build}
bench="$build/bench/zandrel_preview_bench"
[ -x "$bench" ] || { echo "preview-open: $bench is not built" >&2; exit 1; }

# The bench's scratch program folder (up to some 150 MB) lives under this
# folder too, so that it goes also when the bench is stopped or killed.
scratch=$(mktemp -d -t zandrel_preview_bench-XXXXXX)
child=
trap 'rm -rf "$scratch"' EXIT
# Stopped, the script stops the run under way first (bash would otherwise
# wait for it), then removes the folder.
stop() {
  [ -n "$child" ] && kill -TERM "$child" 2>/dev/null && wait "$child" 2>/dev/null
  exit "$1"
}
trap 'stop 130' INT
trap 'stop 143' TERM
export TMPDIR="$scratch/tmp"
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$TMPDIR" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export QTWEBENGINE_DISABLE_SANDBOX=1

failed=0
# run <time limit, s> <buttons> <shown|asked|hidden> [state mode]
run() {
  local limit=$1 buttons=$2 mode=$3 state=${4:-2}
  local status=0
  # The bench bounds its own waits; the timeout ends a run that hangs
  # outside them.
  timeout --kill-after=10 $((limit + 60)) "$bench" "$buttons" "$mode" "$state" 0 "$limit" \
    2>"$scratch/stderr" &
  child=$!
  wait "$child" || status=$?
  child=
  if [ "$status" -ne 0 ]; then
    echo "preview-open: the run of $buttons buttons, preview $mode, failed (exit status $status):" >&2
    grep -v -e '^This plugin does not support' -e '^\[' "$scratch/stderr" | tail -5 >&2 || true
    failed=1
  fi
}
echo "== opening long bars with the preview shown"
run 60 1000 shown
run 60 10000 shown
run 120 3000 asked
run 60 10000 hidden
exit "$failed"
