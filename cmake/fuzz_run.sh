#!/usr/bin/env bash
# Runs one fuzz target for a time, seeded from the installed data.
#
#   fuzz_run.sh TARGET SECONDS HOME SOURCE_DIR [SEED ...]
#
# TARGET is the fuzz executable, HOME a demo installation made by tes-setup (and computed
# by scripts/demo, so that it holds listings), SOURCE_DIR the source tree. The seed corpus
# is made afresh in TARGET.seeds/ beside the executable from each SEED, KIND:WHERE:GLOB:
#   KIND  file         each matching file is one seed
#         lines        each non-empty line that is no comment ('#') is one seed
#         values       the value of each "key=value" line of a profile file
#         grade-lines  each numbered line of a grade file, after one byte holding its grade
#         formats      each format text "(...)" found in the files, with a record line after it
#   WHERE home (the installation) or src (the source tree); GLOB a pattern below it, matched
#         ignoring case.
# Inputs libFuzzer finds go to TARGET.corpus/ (kept between runs). A target with no seed
# found is an error: its seeds are part of the test.
set -euo pipefail

target=$1 seconds=$2 home=$3 src=$4
shift 4
# Absolute paths: a target may change its working folder while libFuzzer reads the corpus.
target=$(cd "$(dirname "$target")" && pwd)/$(basename "$target")

seeds=$target.seeds corpus=$target.corpus
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"

export LC_ALL=C
n=0
for spec in "$@"; do
  kind=${spec%%:*} rest=${spec#*:}
  where=${rest%%:*} glob=${rest#*:}
  case $where in
    home) base=$home ;;
    src) base=$src ;;
    *) echo "fuzz_run: unknown place '$where' in $spec" >&2; exit 2 ;;
  esac
  found=0
  while IFS= read -r -d '' f; do
    found=1
    tag=$(printf '%03d' "$n")
    n=$((n + 1))
    case $kind in
      file) cp "$f" "$seeds/$tag" ;;
      lines)
        awk -v out="$seeds/$tag" '{ sub(/\r$/, "") } NF && !/^#/ { f = sprintf("%s-%04d", out, NR); printf "%s", $0 > f; close(f) }' "$f" ;;
      values)
        awk -v out="$seeds/$tag" '{ sub(/\r$/, "") } /^[^=;\[]+=/ { sub(/^[^=]*=/, ""); f = sprintf("%s-%04d", out, NR); printf "%s", $0 > f; close(f) }' "$f" ;;
      grade-lines)
        awk -v out="$seeds/$tag" '{ sub(/\r$/, "") } /^ *[0-9]+ / { f = sprintf("%s-%04d", out, NR); printf "%c%s", substr($0, 1, 2) + 0, $0 > f; close(f) }' "$f" ;;
      formats)
        # A file without any format text (a mask file of texts only) gives no seed.
        { grep -ao '([0-9A-Za-z.,/:'"'"' ]*)' "$f" || true; } | sort -u | awk -v out="$seeds/$tag" \
          '{ f = sprintf("%s-%04d", out, NR); printf "%s\n  12  -3.5  1.02400E+07  T  abc\n", $0 > f; close(f) }' ;;
      *) echo "fuzz_run: unknown kind '$kind' in $spec" >&2; exit 2 ;;
    esac
  done < <(find "$base" -ipath "$base/$glob" -type f -print0 | sort -z)
  if [ "$found" = 0 ]; then
    echo "fuzz_run: no seed for $spec below $base" >&2
    exit 1
  fi
done
echo "fuzz_run: $(basename "$target"): $(find "$seeds" -type f | wc -l) seeds, $seconds s"

exec "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "$seeds"
