#!/bin/bash
# The window program in a real window on a virtual X server: the SDL backend loads the
# display module, and the check of the mapped libraries sees SDL (status 3).
prog=${1:?usage: maps_xvfb.sh WINDOW_MAPS}
work=$(mktemp -d)
. "$(dirname "$0")/../xvfb_lib.sh"
xvfb_start 1280x1024x24
# SDL's renderer loads the GL driver and unloads it again at SDL_Quit; the sanitizer's
# leak check at exit then finds the driver's blocks without a library to name (the
# suppressions cannot match them). This run asks only which libraries are mapped.
out=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" TES_BACKEND=sdl timeout 60 "$prog" 2>&1)
status=$?
[ $status -eq 3 ] || xvfb_fail "real window: status $status, output '$out'"
echo "$out" | grep -q "mapped: .*/libSDL2" || xvfb_fail "real window: SDL not mapped: '$out'"
echo "sdl maps ok"
