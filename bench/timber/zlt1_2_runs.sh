#!/usr/bin/env bash
# Times whole runs of the calculation program ZLT1_2 on a demo position: the program
# start, the project and link test, the design, the listings, the plan entry and the end.
#
#   bench/timber/zlt1_2_runs.sh [--bin DIR] [--runs N] [--position NAME]
#     --bin DIR        the folder of the programs (default: build/default/bin)
#     --runs N         number of timed runs (default 21)
#     --position NAME  the demo position (default STUETZE3, the searched section)
#
# A scratch demo installation is made once and the position handed over to ZLT1_2 by the
# input program's compute action (the road of scripts/demo). The installation is then
# kept as it stood after the hand-over and put back before every run, so each run starts
# from the same files; only the ZLT1_2 process (started headless) is timed. Prints every
# run and the median, minimum and maximum in milliseconds.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../../scripts/demo
source "$root/scripts/demo"
# shellcheck source=../whole_runs.sh
source "$root/bench/whole_runs.sh"

road_bin=$root/build/default/bin
runs=21
position=STUETZE3
while [ $# -gt 0 ]; do
  case $1 in
    --bin) road_bin=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --position) position=$2; shift 2 ;;
    *) sed -n '5,8p' "$0"; exit 2 ;;
  esac
done
road_bin=$(bench_programs_folder zlt1_2_runs "$runs" "$road_bin" tes-setup ZLT1_1 ZLT1_2) || exit $?

road_work=$(mktemp -d)
trap 'rm -rf "$road_work"' EXIT
road_home=$road_work/home
bench_hand_over ZLT1_1 ZLT1_2 "$position" || exit 1
cp -a "$road_home" "$road_work/handed-over"

# The first run is not counted: it warms the file cache.
bench_time_runs ZLT1_2 Lexor32 "$runs" "ZLT1_2 on $position" || exit 1
