#!/usr/bin/env bash
# The optimised command line under valgrind on a run that queues popups (a new game played for 35 days:
# the newspaper, the first guides): passes when valgrind reports no error at all, the exit included,
# where the managers are torn down.
#
#   tests/valgrind_cli.sh VELTRANE-CLI WORK
set -uo pipefail
cli=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
if ! command -v valgrind > /dev/null; then
  echo "valgrind is not installed: skipped"
  exit 77
fi
run() {
  valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,indirect \
    --log-file="$work/valgrind-$1.log" "$cli" --data-dir "$work/data" "${@:2}" > "$work/out-$1.txt" 2>&1
  local status=$?
  if [ "$status" -ne 0 ] || [ -s "$work/valgrind-$1.log" ]; then
    echo "veltrane-cli ${*:2} ended with status $status under valgrind:"
    cat "$work/out-$1.txt" "$work/valgrind-$1.log"
    exit 1
  fi
}
run start advance --days 0 --area South
run month advance --days 35
run market market
echo "valgrind: no errors"
