#!/usr/bin/env bash
# Times whole runs of the footing design program BOKA2 on the demo footings: the program
# start, the lock, the job read, the design with its steel schedule and starter bars, the
# work and result files, the job written back and stored, and the start of BOKA3.
#
#   bench/foundation/boka2_runs.sh [--bin DIR] [--runs N] [--position NAME]
#     --bin DIR        the folder of the programs (default: build/default/bin)
#     --runs N         number of timed runs per footing (default 21)
#     --position NAME  one demo footing only (default: FUND1, FUND2, FUND3 and FUND4)
#
# For each footing a scratch demo installation is made and the footing handed over to BOKA2
# by the compute action of the footing input's stand-in FUNDEIN (the road of scripts/demo).
# The installation is kept as it stood after the hand-over and put back before every run,
# so each run starts from the same files; only the BOKA2 process (started headless) is
# timed. Prints every run and the median, minimum and maximum in milliseconds.
#
# BOKA2 ends by starting BOKA3, whose start the runs record but never run. The programs
# are run from a scratch copy of their folder; while BOKA3 is not built, a stand-in of
# that name in the copy is what BOKA2 finds to start.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../../scripts/demo
source "$root/scripts/demo"
# shellcheck source=../whole_runs.sh
source "$root/bench/whole_runs.sh"

bin=$root/build/default/bin
runs=21
positions=(FUND1 FUND2 FUND3 FUND4)
while [ $# -gt 0 ]; do
  case $1 in
    --bin) bin=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --position) positions=("$2"); shift 2 ;;
    *) sed -n '6,9p' "$0"; exit 2 ;;
  esac
done
bin=$(bench_programs_folder boka2_runs "$runs" "$bin" tes-setup FUNDEIN BOKA2) || exit $?

road_work=$(mktemp -d)
trap 'rm -rf "$road_work"' EXIT
# The programs' folder: the programs of the road, their drawing modules, and BOKA3.
road_bin=$road_work/bin
mkdir -p "$road_bin"
cp "$bin/tes-setup" "$bin/FUNDEIN" "$bin/BOKA2" "$road_bin/" || exit 1
cp "$bin"/libtes_window_*.so "$road_bin/" 2>/dev/null
if [ -x "$bin/BOKA3" ]; then
  cp "$bin/BOKA3" "$road_bin/"
else
  printf '#!/bin/sh\nexit 0\n' >"$road_bin/BOKA3"
  chmod +x "$road_bin/BOKA3"
fi

road_home=$road_work/home
for position in "${positions[@]}"; do
  bench_hand_over FUNDEIN BOKA2 "$position" || exit 1
  cp -a "$road_home" "$road_work/handed-over"
  # The first run is not counted: it warms the file cache.
  bench_time_runs BOKA2 BOKA3 "$runs" "BOKA2 on $position" || exit 1
done
