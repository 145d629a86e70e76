# The timing of whole program runs for the bench scripts, on the road's steps of
# scripts/demo (source that first and make the installation the runs start from in
# $road_work/handed-over).

# The checks of a bench script's arguments: the count of runs $2 a positive number, and
# the programs $4 ... in the programs' folder $3; messages begin with the script's name $1.
# Prints the folder as an absolute path; returns 2 for a bad count, 1 for a missing program.
bench_programs_folder() {
  local name=$1 runs=$2 dir=$3 p
  shift 3
  case $runs in '' | *[!0-9]* | 0) echo "$name: --runs needs a positive number" >&2; return 2 ;; esac
  dir=$(cd "$dir" && pwd) || return 1
  for p in "$@"; do
    [ -x "$dir/$p" ] || { echo "$name: $dir/$p is missing: build first" >&2; return 1; }
  done
  echo "$dir"
}

# A new demo installation in $road_home with position $3 handed over by input program $1
# to program $2 (the road of scripts/demo); what $road_home and $road_work/handed-over
# held before is removed.
bench_hand_over() {
  rm -rf "$road_home" "$road_work/handed-over"
  mkdir -p "$road_home"
  road_setup && road_input "$1" "$2" "$3"
}

# One run of program $1 from the handed-over state, headless; it must end with status 0
# and start program $2. Prints its wall time in nanoseconds.
bench_one_run() {
  local program=$1 next=$2 t0 t1 status
  rm -rf "$road_home"
  cp -a "$road_work/handed-over" "$road_home"
  t0=$(date +%s%N)
  road_run "$program" ""
  status=$?
  t1=$(date +%s%N)
  [ $status -eq 0 ] && [ "$(road_started)" = "$next" ] || return 1
  echo $((t1 - t0))
}

# Runs program $1 (which must start $2) once to warm the file cache, then $3 timed runs,
# each printed; ends with "$4: N runs, median ... ms, min ... ms, max ... ms". A failed run
# shows the program's output and box log and returns 1.
bench_time_runs() {
  local program=$1 next=$2 runs=$3 label=$4 t i
  local -a times=()
  for ((i = 0; i <= runs; i++)); do
    if ! t=$(bench_one_run "$program" "$next"); then
      echo "$label: $program failed in run $i" >&2
      cat "$road_work/$program.out" "$road_work/shots/boxes.log" 2>/dev/null >&2
      return 1
    fi
    [ "$i" -eq 0 ] && continue
    times+=("$t")
    printf 'run %3d  %9.2f ms\n' "$i" "$(echo "$t" | awk '{ printf "%.2f", $1 / 1e6 }')"
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label" '
    { t[NR] = $1 }
    END {
      median = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
      printf "%s: %d runs, median %.2f ms, min %.2f ms, max %.2f ms\n", label, NR, median / 1e6, t[1] / 1e6, t[NR] / 1e6
    }'
}
