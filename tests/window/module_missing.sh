#!/bin/bash
# A window program whose folder lacks the display module: the SDL backend cannot start,
# the program says so and ends with status 1, as it does when the display is missing.
prog=${1:?usage: module_missing.sh WINDOW_PROGRAM DISPLAY_MODULE}
module=${2:?usage: module_missing.sh WINDOW_PROGRAM DISPLAY_MODULE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$prog" "$work/"
out=$(DISPLAY=:65000 TES_BACKEND=sdl timeout 60 "$work/$(basename "$prog")" 2>&1)
status=$?
[ $status -eq 1 ] || { echo "module missing: status $status, output '$out'"; exit 1; }
echo "$out" | grep -q "^no display for the sdl backend: cannot load the display module: $work/" ||
  { echo "module missing: '$out'"; exit 1; }
# The module beside the program: the same run gets past loading and fails on the display.
cp "$module" "$work/"
out=$(DISPLAY=:65000 TES_BACKEND=sdl timeout 60 "$work/$(basename "$prog")" 2>&1)
status=$?
[ $status -eq 1 ] || { echo "unreachable display: status $status, output '$out'"; exit 1; }
echo "$out" | grep -q "^no display for the sdl backend" || { echo "unreachable display: '$out'"; exit 1; }
echo "$out" | grep -q "cannot load" && { echo "module beside the program not loaded: '$out'"; exit 1; }
echo "module missing ok"
