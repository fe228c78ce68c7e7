#!/usr/bin/env bash
# Starts the built program as a user would: as whoever runs the tests
# (root in CI), without the browser sandbox variable the other tests set,
# offscreen, with a fresh configuration. The main window's first activation
# writes the configuration value; the program must get there and then stay
# up, preview and all, for a few seconds. Then it is ended by its id.
# Its stderr holds no report of the browser engine's graphics set-up.
# Two more starts: with the examples window at start-up (a modal dialog
# inside that first activation, which then only reads the value), and
# without the browser engine's helper program, where the program must say
# so and stay up. Those two must stay up from their start.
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

# start NAME SHOW_EXAMPLES EXPECTED_STDERR_LINE [VARIABLE=VALUE...]
start() {
  local name=$1 show_examples=$2 expected=$3
  shift 3
  rm -rf "$scratch/config" "$scratch/runtime" "$scratch/stderr"
  mkdir -p "$scratch/config/Corvane" "$scratch/runtime"
  chmod 700 "$scratch/runtime"
  local config=$scratch/config/Corvane/ZDP.conf
  [[ $show_examples == 1 ]] && printf '[General]\nShowExamplesOnStartup=1\n' >"$config"
  env -u QTWEBENGINE_DISABLE_SANDBOX -u ZANDREL_HOME -u QT_LOGGING_RULES QT_QPA_PLATFORM=offscreen \
    XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" "$@" \
    "$program" 2>"$scratch/stderr" &
  pid=$!

  if [[ $show_examples == 0 && -z $expected ]]; then
    # Up to a minute for the first activation on a busy machine.
    local waited=0
    until grep -q ShowExamplesOnStartup "$config" 2>/dev/null; do
      kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "$name" "the program ended with status $? before its main window came up"; }
      ((waited++ < 600)) || fail "$name" "no main window after a minute"
      sleep 0.1
    done
  else
    sleep "$stay_up_seconds"
  fi
  sleep "$stay_up_seconds"
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "$name" "the program ended with status $?"; }
  if grep -q 'Running as root without --no-sandbox' "$scratch/stderr"; then
    fail "$name" "the browser engine refused to start"
  fi
  if [[ $(id -u) == 0 ]] && ! grep -q "sandbox is switched off" "$scratch/stderr"; then
    fail "$name" "as root, the program did not say that it switched the sandbox off"
  fi
  if grep -q '^qt.webenginecontext:' "$scratch/stderr"; then
    fail "$name" "the browser engine's report of its graphics set-up is on stderr"
  fi
  if [[ -n $expected ]] && ! grep -qF "$expected" "$scratch/stderr"; then
    fail "$name" "the program did not say: $expected"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=
  echo "ok ($name)"
}

start "main window and preview" 0 ""
start "with the examples window at start-up" 1 ""
start "without the browser engine's helper program" 0 "The embedded browser cannot start" \
  QTWEBENGINEPROCESS_PATH="$scratch/missing/QtWebEngineProcess"
