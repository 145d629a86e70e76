#!/bin/bash
# A headless window program whose folder lacks the drawing modules: drawing lines needs
# no module and comes through; drawing text with no font record looks the font up
# through the drawing module (fontconfig), then draws it through the glyph module
# (FreeType): without the first it says so, naming it, and ends with status 1; with the
# first alone it names the second; with both the text comes through.
prog=${1:?usage: draw_module_missing.sh DRAW_MAPS DRAWING_MODULE GLYPH_MODULE}
draw_module=${2:?usage: draw_module_missing.sh DRAW_MAPS DRAWING_MODULE GLYPH_MODULE}
glyph_module=${3:?usage: draw_module_missing.sh DRAW_MAPS DRAWING_MODULE GLYPH_MODULE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A script with a screen dump: the pixels are seen, so the text is drawn.
echo "shot seen" >"$work/seen.script"
export TES_SCRIPT=$work/seen.script TES_SHOTS=$work
cp "$prog" "$work/"
run="$work/$(basename "$prog")"
out=$(TES_BACKEND=headless timeout 60 "$run" 2>&1)
status=$?
[ $status -eq 0 ] || { echo "lines without the modules: status $status, output '$out'"; exit 1; }
for missing in "$draw_module" "$glyph_module"; do
  out=$(TES_BACKEND=headless timeout 60 "$run" text 2>&1)
  status=$?
  [ $status -eq 1 ] || { echo "text without $(basename "$missing"): status $status, output '$out'"; exit 1; }
  echo "$out" | grep -q "^cannot load the drawing module $work/$(basename "$missing"): " ||
    { echo "text without $(basename "$missing"): '$out'"; exit 1; }
  cp "$missing" "$work/"
done
out=$(TES_BACKEND=headless timeout 60 "$run" text 2>&1)
status=$?
[ $status -eq 0 ] || { echo "text with the modules: status $status, output '$out'"; exit 1; }
echo "drawing modules missing ok"
