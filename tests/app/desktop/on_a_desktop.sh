#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual display on a free
# number with a window manager on it, as a user's desktop has one. Window
# stacking and frames are the window manager's work: without one they
# cannot be seen. The command runs on the X11 platform whatever the caller
# set (the test run sets the offscreen one for everything else).
# The screen is 1280 x 1024 unless --screen gives another size.
# usage: on_a_desktop.sh [--screen WIDTHxHEIGHT] WINDOW_MANAGER COMMAND [ARGUMENTS...]
set -uo pipefail
usage="usage: on_a_desktop.sh [--screen WIDTHxHEIGHT] WINDOW_MANAGER COMMAND [ARGUMENTS...]"
screen=1280x1024
if [[ ${1:-} == --screen ]]; then
  [[ ${2:-} =~ ^[0-9]+x[0-9]+$ ]] || { echo "$usage"; exit 2; }
  screen=$2
  shift 2
fi
wm=${1:?$usage}
shift

for tool in Xvfb xprop "$wm"; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done

scratch=$(mktemp -d)
xvfb= wmpid=
cleanup() {
  [[ -n $wmpid ]] && kill "$wmpid" 2>/dev/null && wait "$wmpid" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display and writes its number and a line end
# once it listens (the number alone may be only partly written).
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
told() { [[ $(wc -l <"$scratch/display") -ge 1 ]]; }
for ((i = 0; i < 200; i++)); do
  told && break
  kill -0 "$xvfb" 2>/dev/null || { echo "FAIL: the virtual display did not start"; cat "$scratch/xvfb.log"; exit 1; }
  sleep 0.05
done
told || { echo "FAIL: the virtual display did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$scratch/display")

mkdir -p "$scratch/home"
HOME=$scratch/home "$wm" >"$scratch/wm.log" 2>&1 &
wmpid=$!
# The window manager is up once it names itself on the root window.
for ((i = 0; i < 200; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wmpid" 2>/dev/null || { echo "FAIL: $wm ended at start"; cat "$scratch/wm.log"; exit 1; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "FAIL: $wm did not come up"; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
