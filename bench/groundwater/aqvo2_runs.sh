#!/usr/bin/env bash
# Times whole transient runs of the groundwater computation program aqvo2 on the densest
# mesh the mesh generator gives: the program start, the lock, the mesh, the time steps
# with their solutions, ARB2, the result listing, the plan entry and the end.
#
#   bench/groundwater/aqvo2_runs.sh [--bin DIR] [--runs N]
#     --bin DIR   the folder of the programs (default: build/default/bin)
#     --runs N    number of timed runs (default 11)
#
# A scratch demo installation is made once and its position GW-INST handed over to aqvo2
# by aqvo1's compute action (the road of scripts/demo); the position's model is then
# replaced by the benchmark model (aqvo2_dense_model: NX and NY at least 95, output times
# 225, 900, 2025 and 3600 s). The installation is kept as it stood after the hand-over and
# put back before every run, so each run starts from the same files; only the aqvo2
# process (started headless) is timed. Prints the mesh, every run, the median, minimum
# and maximum in milliseconds, and the run's solve count (the calls of the solver Sb7500,
# counted by gdb in one more, untimed run).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../../scripts/demo
source "$root/scripts/demo"
# shellcheck source=../whole_runs.sh
source "$root/bench/whole_runs.sh"

road_bin=$root/build/default/bin
runs=11
position=GW-INST
while [ $# -gt 0 ]; do
  case $1 in
    --bin) road_bin=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) sed -n '6,8p' "$0"; exit 2 ;;
  esac
done
road_bin=$(bench_programs_folder aqvo2_runs "$runs" "$road_bin" tes-setup aqvo1 aqvo2 aqvo2_dense_model) || exit $?

road_work=$(mktemp -d)
trap 'rm -rf "$road_work"' EXIT
road_home=$road_work/home
bench_hand_over aqvo1 aqvo2 "$position" || exit 1
# The position's model file: GW-INST is position 7 of the demo project.
arb1=$(road_project)/dat0007.001
[ -f "$arb1" ] || { echo "aqvo2_runs: $arb1 is missing" >&2; exit 1; }
"$road_bin/aqvo2_dense_model" "$arb1" || exit 1
cp -a "$road_home" "$road_work/handed-over"

# The first run is not counted: it warms the file cache.
bench_time_runs aqvo2 Lexor32 "$runs" "aqvo2 transient run" || exit 1

# The solve count: one more run from the same files under gdb, which counts the calls of
# the solver and leaves the program's work and end as they are.
if ! command -v gdb >/dev/null; then
  echo "aqvo2_runs: gdb is missing: no solve count" >&2
  exit 0
fi
rm -rf "$road_home"
cp -a "$road_work/handed-over" "$road_home"
gdb_script=$road_work/count.gdb
printf '%s\n' "set pagination off" "set breakpoint pending on" "break tes::Sb7500()" \
  "commands 1" "silent" "continue" "end" "run" "info breakpoints" "quit" >"$gdb_script"
# As road_run starts a program, with gdb in front of it.
mkdir -p "$road_work/shots"
: >"$road_work/spawn.log"
(cd "$(road_p1w)" && env TESSARO_HOME="$road_home" TES_BACKEND=headless TES_SHOTS="$road_work/shots" \
  TES_SPAWN_LOG="$road_work/spawn.log" TES_OSTREL_LOG="$road_work/ostrel.log" \
  gdb -batch -x "$gdb_script" --args "$road_bin/aqvo2") >"$road_work/gdb.out" 2>&1
solves=$(sed -n 's/.*breakpoint already hit \([0-9]*\) time.*/\1/p' "$road_work/gdb.out" | head -n 1)
if [ -z "$solves" ] || [ "$(road_started)" != Lexor32 ]; then
  echo "aqvo2_runs: the counting run did not come through" >&2
  cat "$road_work/gdb.out" >&2
  exit 1
fi
echo "aqvo2 transient run: $solves solves"
