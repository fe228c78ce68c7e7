#!/usr/bin/env bash
# Starts the built program as program_starts.sh does, with a program folder
# whose template folder holds, beside the shipped themes, a theme of 20
# template files of 18 KB that decode to 96 MB each (and, first in name
# order, a theme of two of them: no button can hold one in a project file,
# so the library leaves them all out, and the default button comes from
# the first shipped theme). The
# program must come up (to its message about the templates it left out),
# stay up, leave the files as they are, and never have held more than a
# gigabyte on the way (the peak resident size, VmHWM; the shipped set-up
# alone starts at some 250 MB). The message box itself is not visible
# offscreen: the window tests check its text.
set -uo pipefail
program=${1:?usage: program_starts_with_sparse_templates.sh zandrel write_sparse_templates program-folder}
writer=${2:?}
shipped=${3:?}
peak_bound_kb=$((1024 * 1024))
stay_up_seconds=3

scratch=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $1"
  echo "--- the program's stderr:"
  cat "$scratch/stderr"
  exit 1
}

home=$scratch/home
mkdir -p "$home" "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"
for entry in examples images menu preview template; do
  [[ -e $shipped/$entry ]] && cp -r "$shipped/$entry" "$home/"
done
"$writer" "$home/template" "Sparse" 20 || fail "the sparse templates could not be written"
"$writer" "$home/template" "A sparse" 2 || fail "the sparse templates could not be written"
files_before=$(find "$home/template" -type f | sort | md5sum)

env -u QTWEBENGINE_DISABLE_SANDBOX QT_QPA_PLATFORM=offscreen ZANDREL_HOME="$home" \
  XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
  "$program" 2>"$scratch/stderr" &
pid=$!

# The message naming the left-out templates is modal: the start-up work
# waits in it, and the process falls idle. Wait for that (or for the end of
# the start-up work, which writes the configuration value): up to two
# minutes on a busy machine.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null; }
idle=0 waited=0 last=-1
config=$scratch/config/Corvane/ZDP.conf
until ((idle >= 4)) || grep -q ShowExamplesOnStartup "$config" 2>/dev/null; do
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the program ended with status $? during start-up"; }
  ((waited++ < 240)) || fail "the program was still busy after two minutes"
  sleep 0.5
  now=$(cpu_ticks)
  if [[ $now == "$last" ]]; then ((idle++)); else idle=0; fi
  last=$now
done
sleep "$stay_up_seconds"
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the program ended with status $?"; }

peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
echo "peak resident memory: $((peak_kb / 1024)) MB"
((peak_kb < peak_bound_kb)) || fail "the program's memory rose to $((peak_kb / 1024)) MB (bound $((peak_bound_kb / 1024)) MB)"
[[ $(find "$home/template" -type f | sort | md5sum) == "$files_before" ]] ||
  fail "the template folder changed: left-out templates must stay on disk"

kill "$pid"
wait "$pid" 2>/dev/null
pid=
echo "ok"
