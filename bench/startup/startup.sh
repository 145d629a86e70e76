#!/usr/bin/env bash
# Times whole program runs against a bare process start and prints one table.
#
#   bench/startup/startup.sh [--baseline FILE] [--timer FILE] [--bin DIR] [--runs N]
#     --baseline FILE  the bench's trivial C++ program (target bench_startup_baseline;
#                      default: build/default/bench/bench_startup_baseline)
#     --timer FILE     the bench's stopwatch (target bench_startup_timer; default beside it)
#     --bin DIR        the folder of the programs (default: build/default/bin)
#     --runs N         timed runs of every row (default 11); the median is printed
#
# The rows, each run headless in the programs' working folder of a scratch demo
# installation (tes-setup --demo), from a state put back before every run:
#   baseline   the trivial program (linked only to the C++ library);
#   ZLT1_1     the input program's position manager, started with an empty key script,
#              so that it gets the close command at once;
#   ZLT1_2     a whole calculation of STUETZE3 from the state the compute action hands over;
#   tes-view   the viewer making the text and the PDF of that position's listing, with the
#              arguments ZLT1_2 starts it with;
#   STAPEL     a batch of three positions (STUETZE1 to STUETZE3, all pending): every round
#              of the batch program and every calculation it starts, until the last round
#              finds nothing left;
#   main job   scripts/demo on the installation as tes-setup --demo left it.
# The road's steps are those of scripts/demo. A program's start of the next program is
# recorded (TES_SPAWN_LOG), not carried out; the bench starts the recorded one where the
# row says so. Every run must come through (status 0 and the expected hand-over), else the
# bench stops with a message naming the row. A row's time is the wall time of its program
# processes (the stopwatch starts each one), summed over the processes of the row; the main
# job is timed as the whole script. The first run of a row is not counted (file cache).
#
# Where strace is installed, one more run of every row is traced (the programs only, with
# their children; for the main job the whole script with every process it starts) and the
# table gives per run: fsync (fsync, fdatasync), rename (rename, renameat, renameat2),
# openat (open, openat, openat2, creat), stat (stat, lstat, fstat, newfstatat, statx) and
# failed look-ups (open, stat, access and readlink calls that end in ENOENT or ENOTDIR).
# Times are wall-clock milliseconds; the ratio is the median over the baseline's median.
# Nothing is asserted: the bench reports the issue's targets as met or not met.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../../scripts/demo
source "$root/scripts/demo"

road_bin=$root/build/default/bin
baseline=$root/build/default/bench/bench_startup_baseline
timer=$root/build/default/bench/bench_startup_timer
runs=11
while [ $# -gt 0 ]; do
  case $1 in
    --bin) road_bin=$2; shift 2 ;;
    --baseline) baseline=$2; shift 2 ;;
    --timer) timer=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) sed -n '4,9p' "$0"; exit 2 ;;
  esac
done
fail() {
  echo "startup: $*" >&2
  exit 1
}
case $runs in '' | *[!0-9]* | 0) echo "startup: --runs needs a positive number" >&2; exit 2 ;; esac
[ -x "$baseline" ] || fail "no baseline program $baseline: build bench_startup_baseline"
[ -x "$timer" ] || fail "no stopwatch $timer: build bench_startup_timer"
baseline=$(cd "$(dirname "$baseline")" && pwd)/$(basename "$baseline")
timer=$(cd "$(dirname "$timer")" && pwd)/$(basename "$timer")
road_bin=$(cd "$road_bin" 2>/dev/null && pwd) || fail "no folder of programs: build first"
for p in tes-setup ZLT1_1 ZLT1_2 Lexor32 STAPEL; do
  [ -x "$road_bin/$p" ] || fail "$road_bin/$p is missing: build first"
done
# Counts only where strace is installed and may trace here.
tracing=0
strace -f -qq -o /dev/null -- true >/dev/null 2>&1 && tracing=1

road_work=$(mktemp -d)
trap 'rm -rf "$road_work"' EXIT
road_home=$road_work/home
states=$road_work/states
mkdir -p "$road_home" "$states"
real_bin=$road_bin

# ---- the states the rows start from ---------------------------------------------------

save_state() {
  cp -a "$road_home" "$states/$1" && cp "$road_work/spawn.log" "$states/$1.spawn" || fail "cannot keep state $1"
}
put_back() {
  rm -rf "$road_home"
  cp -a "$states/$1" "$road_home" || fail "cannot put back state $1"
  if [ -f "$states/$1.spawn" ]; then cp "$states/$1.spawn" "$road_work/spawn.log"; else : >"$road_work/spawn.log"; fi
}

road_setup || fail "tes-setup --demo failed"
: >"$road_work/spawn.log"
save_state fresh
# ZLT1_2 and the viewer: STUETZE3 handed over, then computed.
road_input ZLT1_1 ZLT1_2 STUETZE3 || fail "ZLT1_1 did not hand STUETZE3 over"
save_state handed
road_compute ZLT1_2 Lexor32 STUETZE3 || fail "ZLT1_2 did not compute STUETZE3"
save_state computed
# The batch: STUETZE1 computed by the road (the hand-over file then names the project),
# then the batch list of three pending positions, written as the manager keeps it: 60
# records of 36 bytes (name, code, number "(I4)", state; empty records "x" by 25).
put_back fresh
{ road_input ZLT1_1 ZLT1_2 STUETZE1 && road_compute ZLT1_2 Lexor32 STUETZE1; } || fail "the road did not compute STUETZE1"
# The programs find their files by name in any case; the compute action writes "STAP".
stap=$(find "$(road_p1w)" -maxdepth 1 -iname stap | head -n 1)
[ -n "$stap" ] || fail "the compute action left no batch list"
code=$(dd if="$stap" bs=1 skip=16 count=5 2>/dev/null)
[ ${#code} -eq 5 ] || fail "the compute action left a short batch list"
{
  for n in 1 2 3; do printf '%-16s%-5s%4d%-11s' "STUETZE$n" "$code" "$n" ""; done
  for ((r = 4; r <= 60; r++)); do printf 'xxxxxxxxxxxxxxxxxxxxxxxxx%-11s' ""; done
} >"$stap"
: >"$road_work/spawn.log"
save_state batch

# ---- how the programs are started ---------------------------------------------------------
# Two folders of wrappers stand in for the folder of programs: in "timed" every program is
# started by the stopwatch (its wall time added to $times_log), in "traced" under strace
# (one trace file per process in $trace). The road's steps start the programs from
# $road_bin, so the bench times and traces the programs alone, not the shell around them.
times_log=$road_work/times.log
trace=$road_work/trace
baseline_name=$(basename "$baseline")
for mode in timed traced; do
  mkdir -p "$road_work/$mode"
  for p in ZLT1_1 ZLT1_2 Lexor32 tes-view STAPEL "$baseline_name"; do
    target=$real_bin/$p
    [ "$p" = "$baseline_name" ] && target=$baseline
    if [ $mode = timed ]; then
      printf '#!/bin/sh\nexec %q %q %q "$@"\n' "$timer" "$times_log" "$target"
    else
      printf '#!/bin/sh\nexec strace -ff -qq -o %q/t -- %q "$@"\n' "$trace" "$target"
    fi >"$road_work/$mode/$p"
    chmod +x "$road_work/$mode/$p"
  done
done
# The main job is timed and traced as a whole: the script with every process it starts.
main_job_prefix() {
  if [ "$road_bin" = "$road_work/timed" ]; then
    echo "$timer" "$times_log"
  else
    echo strace -ff -qq -o "$trace/t" --
  fi
}

# ---- one run of every row -----------------------------------------------------------------
# Each starts from its state (put back before it) and returns non-zero when the run did not
# come through.

run_baseline() { road_run "$baseline_name" ""; }
run_zlt1_1() {
  road_run ZLT1_1 "" || { cat "$road_work/ZLT1_1.out" "$road_work/shots/boxes.log" 2>/dev/null >&2; return 1; }
}
run_zlt1_2() { road_compute ZLT1_2 Lexor32 STUETZE3; }
run_view() {
  rm -rf "$road_work/view"
  local txt
  txt=$(road_view STUETZE3 "$road_work/view") || return 1
  [ -s "${txt%.txt}.pdf" ] || { echo "the viewer wrote no PDF" >&2; return 1; }
}
run_batch() {
  : >"$road_work/ostrel.log"
  local round r
  for round in 1 2 3; do
    road_run STAPEL "" && [ "$(road_started)" = ZLT1_2 ] ||
      { echo "batch round $round: STAPEL did not start ZLT1_2 (started: '$(road_started)')" >&2; return 1; }
    road_run ZLT1_2 "" && [ "$(road_started)" = STAPEL ] ||
      { echo "batch round $round: ZLT1_2 did not hand back to STAPEL (started: '$(road_started)')" >&2
        cat "$road_work/ZLT1_2.out" "$road_work/shots/boxes.log" 2>/dev/null >&2; return 1; }
  done
  road_run STAPEL "" && [ -z "$(road_started)" ] ||
    { echo "the last batch round started '$(road_started)'" >&2; return 1; }
  grep -q SetForeground_TessaroKZManager "$road_work/ostrel.log" ||
    { echo "the last batch round did not bring the manager to the front" >&2; return 1; }
  for r in 0 1 2; do
    [ "$(dd if="$stap" bs=1 skip=$((r * 36 + 25)) count=4 2>/dev/null)" = "   0" ] ||
      { echo "batch record $((r + 1)) was not handed over" >&2; return 1; }
  done
}
run_main_job() {
  local -a prefix
  read -r -a prefix <<<"$(main_job_prefix)"
  "${prefix[@]}" "$root/scripts/demo" --bin "$real_bin" --home "$road_home" >"$road_work/demo.out" 2>&1 ||
    { cat "$road_work/demo.out" >&2; return 1; }
}

# ---- timing -----------------------------------------------------------------------------

# Times row $1 (function $2 from state $3): a run that is not counted (file cache), then
# $runs runs, each the sum of its programs' times; prints the median in nanoseconds.
median_of() {
  local label=$1 fn=$2 state=$3 i road_bin=$road_work/timed
  local -a times=()
  for ((i = 0; i <= runs; i++)); do
    put_back "$state"
    : >"$times_log"
    "$fn" >&2 || fail "$label: $([ $i -eq 0 ] && echo "the first run (not counted)" || echo "run $i") failed (see above)"
    [ $i -eq 0 ] || times+=("$(awk '{ s += $1 } END { print s + 0 }' "$times_log")")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : int((t[NR / 2] + t[NR / 2 + 1]) / 2) }'
}

# ---- system calls ---------------------------------------------------------------------------

# Counts of one traced run of row $1 (function $2 from state $3):
# "fsync rename openat stat failed".
count_calls() {
  local label=$1 fn=$2 road_bin=$road_work/traced
  rm -rf "$trace" && mkdir -p "$trace"
  put_back "$3"
  "$fn" >&2 || fail "$label: the traced run failed (see above)"
  cat "$trace"/t.* 2>/dev/null | awk '
    match($0, /^[a-z0-9_]+\(/) {
      name = substr($0, 1, RLENGTH - 1)
      bad = ($0 ~ /= -1 (ENOENT|ENOTDIR) /)
      if (name ~ /^(fsync|fdatasync)$/) ++fsync
      else if (name ~ /^(rename|renameat|renameat2)$/) ++ren
      else if (name ~ /^(open|openat|openat2|creat)$/) { ++open; failed += bad }
      else if (name ~ /^(stat|lstat|fstat|newfstatat|statx)$/) { ++st; failed += bad }
      else if (name ~ /^(access|faccessat|faccessat2|readlink|readlinkat)$/) failed += bad
    }
    END { printf "%d %d %d %d %d\n", fsync, ren, open, st, failed }'
}

# ---- the table --------------------------------------------------------------------------

rows=("baseline:run_baseline:fresh" "ZLT1_1 start and end:run_zlt1_1:fresh" "ZLT1_2 STUETZE3:run_zlt1_2:handed"
  "tes-view text+PDF:run_view:computed" "STAPEL 3 positions:run_batch:batch" "main job:run_main_job:fresh")
echo "startup: $runs timed runs per row (median); strace: $([ $tracing = 1 ] && echo yes || echo "not usable here, no counts")"
base_ns=
declare -A row_ns=()
if [ $tracing = 1 ]; then
  printf '%-22s %10s %8s %7s %7s %7s %7s %7s\n' row "ms" ratio fsync rename openat stat failed
else
  printf '%-22s %10s %8s\n' row "ms" ratio
fi
for row in "${rows[@]}"; do
  IFS=: read -r label fn state <<<"$row"
  ns=$(median_of "$label" "$fn" "$state") || exit 1
  [ -n "$base_ns" ] || base_ns=$((ns > 0 ? ns : 1))
  ms=$(awk -v n="$ns" 'BEGIN { printf "%.2f", n / 1e6 }')
  row_ns[$fn]=$ns
  ratio=$(awk -v n="$ns" -v b="$base_ns" 'BEGIN { printf "%.1fx", n / b }')
  if [ $tracing = 1 ]; then
    counts=$(count_calls "$label" "$fn" "$state") || exit 1
    read -r c_fsync c_rename c_open c_stat c_failed <<<"$counts"
    printf '%-22s %10s %8s %7d %7d %7d %7d %7d\n' "$label" "$ms" "$ratio" "$c_fsync" "$c_rename" "$c_open" "$c_stat" "$c_failed"
  else
    printf '%-22s %10s %8s\n' "$label" "$ms" "$ratio"
  fi
done

# The targets the table is read against (reported, never a pass or fail of the bench).
target() { # label, nanoseconds, most times the baseline, most milliseconds (0: none)
  awk -v l="$1" -v n="$2" -v b="$base_ns" -v x="$3" -v m="$4" 'BEGIN {
    r = n / b; ok = r <= x && (m == 0 || n / 1e6 < m)
    printf "target %-34s %s (%.1fx, %.2f ms)\n", l ":", ok ? "met" : "not met", r, n / 1e6 }'
}
target "ZLT1_2 within 3x and under 15 ms" "${row_ns[run_zlt1_2]}" 3 15
target "ZLT1_1 start and end within 3x" "${row_ns[run_zlt1_1]}" 3 0
