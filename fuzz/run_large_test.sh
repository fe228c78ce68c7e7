#!/usr/bin/env bash
# run-large against stand-ins for targets built with libFuzzer: scripts
# whose help is libFuzzer's layout and length (92 lines, some 11 KB, each
# flag without its dash, written a line at a time as libFuzzer writes it)
# and which log every other command line. Each must be recognised: replayed
# with -runs under --replay, fuzzed from the seeds without length control
# otherwise, and its help read to the end (a reader that stopped early
# ended it with SIGPIPE).
# usage: run_large_test.sh path/to/run-large
set -uo pipefail
run_large=${1:?usage: run_large_test.sh path/to/run-large}
targets=(fuzz_bmp fuzz_template fuzz_project)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bin=$scratch/bin
mkdir -p "$bin"

fail() {
  echo "FAIL: $1"
  for target in "${targets[@]}"; do
    echo "--- $target:"
    cat "$scratch/$target.log" 2>/dev/null
  done
  exit 1
}

# libFuzzer's help: its head, then one line a flag; len_control comes fifth.
{
  printf '%s\n' "Usage:" "" "To run fuzzing pass 0 or more directories." \
    "$bin/target [-flag1=val1 [-flag2=val2 ...] ] [dir1 [dir2 ...] ]" "" \
    "To run individual tests without fuzzing pass 1 or more files:" \
    "$bin/target [-flag1=val1 [-flag2=val2 ...] ] file1 [file2 ...]" "" "Flags: (strictly in form -flag=value)"
  flags=(verbosity seed runs max_len len_control)
  for ((i = ${#flags[@]}; i < 83; i++)); do flags+=("flag_$i"); done
  for flag in "${flags[@]}"; do
    printf ' %-36s\t0\t%s\n' "$flag" "What the flag $flag sets, and how the fuzzer uses it while it runs and mutates."
  done
} >"$scratch/help"
lines=$(wc -l <"$scratch/help")
bytes=$(wc -c <"$scratch/help")
((lines == 92 && bytes > 10000 && bytes < 13000)) || fail "the stand-in's help is $lines lines, $bytes bytes"

# The seeds writer stands in too: a folder of one seed per target.
cat >"$bin/zandrel_fuzz_seeds" <<'EOF'
#!/usr/bin/env bash
for target in fuzz_bmp fuzz_template fuzz_project; do
  mkdir -p "$1/$target" && printf 'seed' >"$1/$target/seed"
done
EOF
for target in "${targets[@]}"; do
  cat >"$bin/$target" <<EOF
#!/usr/bin/env bash
if [ "\$*" = -help=1 ]; then
  while IFS= read -r line; do printf '%s\n' "\$line" >&2; done <"$scratch/help"
  echo "help written whole" >>"$scratch/$target.log"
  exit 0
fi
echo "run: \$*" >>"$scratch/$target.log"
EOF
done
chmod +x "$bin"/*

# expect MODE EXPECTED_RUN_LINE_FOR_TARGET... : run-large in MODE ("replay"
# or "fuzz") must run each target once, with the line given (TARGET in it
# stands for the target's name).
expect() {
  local mode=$1 want=$2 work=$scratch/work-$1
  rm -f "$scratch"/*.log
  if [ "$mode" = replay ]; then
    timeout 60 "$run_large" --replay "$bin" "$work" >"$scratch/out" 2>&1
  else
    timeout 60 "$run_large" "$bin" "$work" 7 >"$scratch/out" 2>&1
  fi
  local status=$?
  [ $status = 0 ] || { cat "$scratch/out"; fail "run-large ${mode} ended with status $status"; }
  for target in "${targets[@]}"; do
    local expected="help written whole"$'\n'"run: ${want//TARGET/$target}"
    [ "$(cat "$scratch/$target.log" 2>/dev/null)" = "$expected" ] ||
      fail "$mode: $target was not run as a libFuzzer target; expected:"$'\n'"$expected"
  done
}

expect replay "-runs=0 -rss_limit_mb=2048 -timeout=5 $scratch/work-replay/seeds/TARGET"
expect fuzz "-len_control=0 -max_len=1048576 -rss_limit_mb=2048 -timeout=5 -max_total_time=7 $scratch/work-fuzz/corpus/TARGET $scratch/work-fuzz/seeds/TARGET"
echo "run-large recognised every libFuzzer stand-in"
