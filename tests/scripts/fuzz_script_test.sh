#!/usr/bin/env bash
# scripts/fuzz on stand-in targets: the first and the last find a fault, the
# one between finds nothing. Every target runs, both findings are told with
# their inputs, the clean target's executions too, and the script fails;
# one target at a time and several at once alike.
#   fuzz_script_test.sh SCRIPTS_FUZZ
set -euo pipefail
script=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

mkdir -p "$root/scripts" "$root/build-fuzz/fuzz"
cp "$script" "$root/scripts/fuzz"
# Setting up and building are the real script's business, not this test's.
printf '#!/bin/sh\n' >"$root/scripts/setup"
printf '#!/bin/sh\n' >"$root/scripts/build"

# A stand-in for a libFuzzer program that finds a fault: it says so as
# libFuzzer does and writes the input under the prefix it was given.
finder() {
  cat <<'FINDER'
#!/usr/bin/env bash
for argument; do
  case $argument in -artifact_prefix=*) prefix=${argument#-artifact_prefix=} ;; esac
done
printf 'planted' >"${prefix}crash-0123"
echo "==1== ERROR: libFuzzer: deadly signal" >&2
echo "artifact_prefix='$prefix'; Test unit written to ${prefix}crash-0123" >&2
exit 1
FINDER
}
finder >"$root/build-fuzz/fuzz/alpha_fuzzer"
finder >"$root/build-fuzz/fuzz/gamma_fuzzer"
cat >"$root/build-fuzz/fuzz/beta_fuzzer" <<'CLEAN'
#!/usr/bin/env bash
printf '#42\tDONE   cov: 7 ft: 7 corp: 1/1b exec/s: 42\n' >&2
echo "stat::number_of_executed_units: 42" >&2
CLEAN
chmod +x "$root"/scripts/* "$root"/build-fuzz/fuzz/*

failures=0
expect() {
  if ! grep -qF -- "$1" <<<"$output"; then
    echo "FAIL (at once: $at_once): the output lacks: $1"
    failures=$((failures + 1))
  fi
}
for at_once in 1 3; do
  rm -rf "$root/build-fuzz/findings" "$root/build-fuzz/logs"
  status=0
  output=$("$root/scripts/fuzz" 1 "$at_once" 2>&1) || status=$?
  echo "$output"
  if ((status == 0)); then
    echo "FAIL (at once: $at_once): the script succeeded"
    failures=$((failures + 1))
  fi
  expect "stat::number_of_executed_units: 42"
  expect "2 of 3 targets found a fault"
  expect "alpha: log build-fuzz/logs/alpha.log"
  expect "  input build-fuzz/findings/alpha-crash-0123"
  expect "gamma: log build-fuzz/logs/gamma.log"
  expect "  input build-fuzz/findings/gamma-crash-0123"
  for name in alpha gamma; do
    if [[ $(cat "$root/build-fuzz/findings/$name-crash-0123" 2>/dev/null) != planted ]]; then
      echo "FAIL (at once: $at_once): $name's input was not kept"
      failures=$((failures + 1))
    fi
  done
done
exit $((failures > 0))
