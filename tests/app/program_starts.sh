#!/usr/bin/env bash
# Starts the built program as a user would: as whoever runs the tests
# (root in CI), without the browser sandbox variable the other tests set,
# offscreen, with a fresh configuration. The main window's first activation
# writes the configuration value; the program must get there and then stay
# up, preview and all, for a few seconds. Then it is ended by its id.
# A second start opens the examples window (a modal dialog, inside that
# first activation) as well: there the configuration value is only read,
# so the program must stay up from its start.
set -uo pipefail
program=${1:?usage: program_starts.sh path/to/zandrel}
stay_up_seconds=5

scratch=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($1): $2"
  echo "--- the program's stderr:"
  cat "$scratch/stderr"
  exit 1
}

start() {
  local name=$1 show_examples=$2
  rm -rf "$scratch/config" "$scratch/runtime" "$scratch/stderr"
  mkdir -p "$scratch/config/Corvane" "$scratch/runtime"
  chmod 700 "$scratch/runtime"
  local config=$scratch/config/Corvane/ZDP.conf
  if [[ $show_examples == 1 ]]; then
    printf '[General]\nShowExamplesOnStartup=1\n' >"$config"
  fi
  env -u QTWEBENGINE_DISABLE_SANDBOX -u ZANDREL_HOME QT_QPA_PLATFORM=offscreen \
    XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" 2>"$scratch/stderr" &
  pid=$!

  # Up to a minute for the first activation on a busy machine.
  local waited=0
  until [[ $show_examples == 1 ]] || grep -q ShowExamplesOnStartup "$config" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "$name" "the program ended with status $? before its main window came up"; }
    ((waited++ < 600)) || fail "$name" "no main window after a minute"
    sleep 0.1
  done
  sleep "$stay_up_seconds"
  [[ $show_examples == 1 ]] && sleep "$stay_up_seconds"
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "$name" "the program ended with status $? after its main window came up"; }
  if grep -q 'Running as root without --no-sandbox' "$scratch/stderr"; then
    fail "$name" "the browser engine refused to start"
  fi
  if [[ $(id -u) == 0 ]] && ! grep -q "sandbox is switched off" "$scratch/stderr"; then
    fail "$name" "as root, the program did not say that it switched the sandbox off"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=
  echo "ok ($name)"
}

start "main window and preview" 0
start "with the examples window at start-up" 1
