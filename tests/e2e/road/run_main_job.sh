#!/bin/bash
# run_main_job.sh BIN SOURCE_DIR: the README's main job (scripts/demo) on a fresh
# installation; every demo position must come through the road with its utilisations, named
# by check and load case, and the PDF of its listing.
set -u
bin=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$("$src/scripts/demo" --bin "$bin" --home "$work/home" 2>&1)
status=$?
echo "$out"
[ $status -eq 0 ] || { echo "main job ended with status $status"; exit 1; }
for pos in STUETZE1 STUETZE2 STUETZE3 STUETZE4; do
  line=$(echo "$out" | grep "^demo: $pos: listing ")
  [ -n "$line" ] || { echo "$pos: no listing line"; exit 1; }
  listing=$(echo "$line" | sed 's/^demo: [^:]*: listing \([^ ]*\) .*/\1/')
  [ -s "$listing" ] || { echo "$pos: listing $listing missing"; exit 1; }
  echo "$out" | grep -q "^demo: $pos: utilisations H: stress [0-9]" || { echo "$pos: no named utilisations"; exit 1; }
  pdf=$(echo "$out" | sed -n "s/^demo: $pos: PDF //p")
  [ -n "$pdf" ] || { echo "$pos: no PDF line"; exit 1; }
  [ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || { echo "$pos: $pdf is not a PDF"; exit 1; }
done
# The worked examples: axial 0.379 and stability 0.927; bending with shear and stability;
# the searched square. STUETZE4 lists load cases H and HZ side by side.
expect() {
  echo "$out" | grep -qxF "demo: $1: $2" || { echo "$1 must show: $2"; exit 1; }
}
expect STUETZE1 "utilisations H: stress 0.379, stability 0.927"
expect STUETZE2 "utilisations H: stress 0.670, shear 0.347, stability 0.944"
expect STUETZE3 "utilisations H: stress 0.464, stability 0.931"
echo "$out" | grep -q "^demo: STUETZE4: utilisations H: stress [0-9.]*, shear [0-9.]*, stability [0-9.]*; HZ: stress [0-9.]*, shear [0-9.]*, stability [0-9.]*$" ||
  { echo "STUETZE4 must show stress, shear and stability of H and HZ"; exit 1; }
# Each position is recorded as calculated: its listing flag (data file 3) is set.
plan=$work/home/drives/c/TESSARO/W1/D1/PLANN
for r in 0 1 2 3; do
  flag=$(dd if="$plan" bs=1 skip=$((r * 400 + 2)) count=1 2>/dev/null)
  [ "$flag" = 1 ] || { echo "position $((r + 1)): listing flag '$flag'"; exit 1; }
done
# The multi-part column: the stand-in's note (its first line names ZLT2_2) and the input
# listing, each as the viewer's text.
note=$(echo "$out" | sed -n 's/^demo: MSTUETZE1: note .* (text: \(.*\))$/\1/p')
[ -s "$note" ] || { echo "MSTUETZE1: no note text '$note'"; exit 1; }
echo "$out" | grep -q "^demo: MSTUETZE1: note's first line: .*ZLT2_2" || { echo "MSTUETZE1: no note's first line"; exit 1; }
input=$(echo "$out" | sed -n 's/^demo: MSTUETZE1: input listing .* (text: \(.*\))$/\1/p')
[ -s "$input" ] || { echo "MSTUETZE1: no input listing text '$input'"; exit 1; }
grep -q "Querschnittstyp" "$input" || { echo "MSTUETZE1: $input is no input listing"; exit 1; }
[ "$note" != "$input" ] || { echo "MSTUETZE1: the note and the input listing are one file"; exit 1; }
# The groundwater positions: each result listing exists; the steady one shows the range of
# its control points' water levels and the balance of the area around its well (about the
# well's yield of 0.5 m3/s drawn in), the transient one their levels after one hour.
for pos in GW-STAT GW-INST; do
  listing=$(echo "$out" | sed -n "s/^demo: $pos: listing \([^ ]*\) .*/\1/p")
  [ -s "$listing" ] || { echo "$pos: listing '$listing' missing"; exit 1; }
done
expect GW-STAT "steady, water levels at the 2 control points 2.25 to 2.75 m; balance (outflow minus inflow) of area 1: -0.508 m3/s; last changes: mean 0.0001 cm, largest -0.0007 cm"
expect GW-INST "transient, water levels at 1:00:00 h:min:s: point 1 2.249 m, point 2 2.748 m"
echo "main job ok"
