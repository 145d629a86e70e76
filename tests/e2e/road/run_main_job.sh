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
# The footing: designed, detailed with the editors finished unchanged, listed with its
# sketch and drawings, recorded as calculated and unlocked; the totals of the steel
# summary, the viewer's PDF.
expect FUND1 "designed and detailed, 1 position(s), 6 placement(s)"
expect FUND1 "totals bar length 55.20 m, weight 49.02 kg"
listing=$(echo "$out" | sed -n 's/^demo: FUND1: listing \([^ ]*\) .*/\1/p')
[ -s "$listing" ] || { echo "FUND1: listing '$listing' missing"; exit 1; }
for n in 111 112 113 114; do
  [ -s "${listing%.003}.$n" ] || { echo "FUND1: no metafile ${listing%.003}.$n"; exit 1; }
done
text=$(echo "$out" | sed -n 's/^demo: FUND1: listing .* (text: \(.*\))$/\1/p')
for heading in Stabpositionen Stahlliste; do
  grep -q "^$heading" "$text" || { echo "FUND1: the viewer's text has no heading $heading"; exit 1; }
done
for n in 111 112 113 114; do
  grep -qF "[Bild dat0008.$n]" "$text" || { echo "FUND1: the viewer's text shows no picture dat0008.$n"; exit 1; }
done
pdf=$(echo "$out" | sed -n "s/^demo: FUND1: PDF //p")
[ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || { echo "FUND1: '$pdf' is not a PDF"; exit 1; }
# The pictures are drawn in the PDF: the sketch's page and the drawings' page each stroke
# hundreds of lines.
drawn=$(python3 - "$pdf" <<'PY'
import re, sys, zlib
data = open(sys.argv[1], 'rb').read()
pages = 0
for m in re.finditer(rb'stream\r?\n(.*?)\r?\nendstream', data, re.S):
    try:
        text = zlib.decompress(m.group(1))
    except zlib.error:
        continue
    if len(re.findall(rb'\sl\s', text)) >= 100:
        pages += 1
print(pages)
PY
)
[ "${drawn:-0}" -ge 2 ] || { echo "FUND1: the PDF draws its pictures on ${drawn:-0} pages, not 2"; exit 1; }
flag=$(dd if="$plan" bs=1 skip=$((7 * 400 + 2)) count=1 2>/dev/null)
[ "$flag" = 1 ] || { echo "FUND1: listing flag '$flag'"; exit 1; }
[ ! -e "$work/home/drives/c/TESSARO/W1/D1/LOCKS/0008" ] || { echo "FUND1: the lock is left"; exit 1; }
echo "main job ok"
