#!/usr/bin/env bash
# Opening a bar of 10,000 buttons with the preview shown, and with it
# hidden for comparison, in the whole program (zandrel_preview_bench): the
# time until the canvas and the preview files are there, until the preview
# shows the page, and the peak memory of the program and of the page
# process. One run each: the page alone may take minutes, so the shown run
# tells how far it got after 30 s.
set -euo pipefail
build=${1:-build}
bench="$build/bench/zandrel_preview_bench"
[ -x "$bench" ] || { echo "preview-open: $bench is not built"; exit 0; }
export QTWEBENGINE_DISABLE_SANDBOX=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
echo "== opening 10,000 buttons with the preview shown"
"$bench" 10000 shown 2 0 30 2>/dev/null || echo "the shown run failed"
"$bench" 10000 hidden 2>/dev/null || echo "the hidden run failed"
