#!/usr/bin/env bash
# scripts/install-deps on a machine that lacks a package, run with nothing
# on its PATH but the few tools it uses and stand-ins for the package tools
# (which write down how they were called instead of installing anything):
# as root it installs with apt; as an ordinary user with sudo it installs
# through sudo; as an ordinary user without sudo it installs nothing, ends
# with a failure, and says what is missing and how to install it.
set -uo pipefail
script=${1:?usage: install_deps_test.sh path/to/install-deps}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAIL ($1): $2"
  echo "--- its output:"
  cat "$scratch/out"
  failed=1
}

# A PATH of its own: the shell and the text tools, stand-ins for dpkg-query
# (every package but one installed), id (the user's number), apt-get and,
# when asked for, sudo.
make_path() { # USER_ID WITH_SUDO
  local bin=$scratch/bin
  rm -rf "$bin" && mkdir -p "$bin"
  for tool in bash grep cat env; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
  done
  printf '#!/bin/bash\n[[ $* == *metacity* ]] && exit 1\necho "install ok installed"\n' >"$bin/dpkg-query"
  printf '#!/bin/bash\necho %s\n' "$1" >"$bin/id"
  printf '#!/bin/bash\necho "apt-get $*" >>"%s/calls"\n' "$scratch" >"$bin/apt-get"
  if [[ $2 == yes ]]; then
    printf '#!/bin/bash\necho "sudo $*" >>"%s/calls"\n' "$scratch" >"$bin/sudo"
  fi
  chmod +x "$bin"/*
  echo "$bin"
}

# name | user id | sudo there | status wanted | the calls made (a pattern) | what the output says (a pattern)
cases=(
  "root|0|no|0|^apt-get update.* apt-get install .*metacity|installing metacity"
  "user with sudo|1000|yes|0|^sudo apt-get update.* sudo env .*apt-get install .*metacity|installing metacity"
  "user without sudo|1000|no|1|^$|missing: metacity.*as root.*apt-get install --no-install-recommends metacity.*sudo"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name uid with_sudo status calls words <<<"$entry"
  : >"$scratch/calls"
  bin=$(make_path "$uid" "$with_sudo")
  PATH=$bin /bin/bash "$script" >"$scratch/out" 2>&1
  got=$?
  [[ $got == "$status" ]] || fail "$name" "ended with $got, not $status"
  [[ $(tr '\n' ' ' <"$scratch/calls") =~ $calls ]] || fail "$name" "called: $(cat "$scratch/calls")"
  [[ $(tr '\n' ' ' <"$scratch/out") =~ $words ]] || fail "$name" "the output does not say: $words"
  grep -q "command not found" "$scratch/out" && fail "$name" "it called a command that is not there"
done
[[ $failed == 0 ]] && echo "install-deps: every case passes"
exit $failed
