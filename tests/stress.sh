#!/usr/bin/env bash
# Runs a command while every processor is kept busy, as on a loaded CI
# machine, and ends with the command's own status:
#   tests/stress.sh scripts/test
#   tests/stress.sh bash -c 'cd build-test && ctest -LE heard --parallel 8'
# One busy loop per processor (nproc), at the command's own priority, so the
# command gets about half the machine; STRESS_LOOPS sets another number of
# loops. The loops end with the command, however it ends.
set -uo pipefail
if [ "$#" -eq 0 ]; then
  echo "usage: $0 command [argument...]" >&2
  exit 2
fi
loops=()
stop() {
  [ "${#loops[@]}" -gt 0 ] && kill "${loops[@]}" 2>/dev/null
  wait "${loops[@]}" 2>/dev/null
}
trap stop EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < ${STRESS_LOOPS:-$(nproc)}; i++)); do
  bash -c 'while :; do :; done' &
  loops+=("$!")
done
"$@"
