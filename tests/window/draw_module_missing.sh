#!/bin/bash
# A headless window program whose folder lacks the drawing module: drawing lines needs
# no module and comes through; drawing text says which module is missing and ends with
# status 1. With the module beside it the text comes through.
prog=${1:?usage: draw_module_missing.sh DRAW_MAPS DRAWING_MODULE}
module=${2:?usage: draw_module_missing.sh DRAW_MAPS DRAWING_MODULE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$prog" "$work/"
run="$work/$(basename "$prog")"
out=$(TES_BACKEND=headless timeout 60 "$run" 2>&1)
status=$?
[ $status -eq 0 ] || { echo "lines without the module: status $status, output '$out'"; exit 1; }
out=$(TES_BACKEND=headless timeout 60 "$run" text 2>&1)
status=$?
[ $status -eq 1 ] || { echo "text without the module: status $status, output '$out'"; exit 1; }
echo "$out" | grep -q "^cannot load the drawing module $work/$(basename "$module"): " ||
  { echo "text without the module: '$out'"; exit 1; }
cp "$module" "$work/"
out=$(TES_BACKEND=headless timeout 60 "$run" text 2>&1)
status=$?
[ $status -eq 0 ] || { echo "text with the module: status $status, output '$out'"; exit 1; }
echo "drawing module missing ok"
