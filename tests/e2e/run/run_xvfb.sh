#!/bin/bash
# run_xvfb.sh TES_SETUP: the installed launcher bin/tes-run under Xvfb. Without a display
# it says so, ends with status 1 and sets nothing up; with one, on an installation whose
# program folder is missing, it sets the demo installation up and starts ZLT1_1 in its
# program folder, whose window shows the position manager (checked on a screenshot).
# Escape ends the program with status 0.
set -u
setup=$1
work=$(mktemp -d)
. "$(dirname "$0")/../../xvfb_lib.sh"
home=$work/home
"$setup" --home "$home" >"$work/setup.log" 2>&1 || { cat "$work/setup.log"; echo "tes-setup failed"; exit 1; }
run=$home/bin/tes-run
[ -x "$run" ] || { echo "tes-setup wrote no launcher $run"; exit 1; }
# The launcher must set up what is missing: the drives go.
rm -rf "$home/drives"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$run" ZLT1_1 2>&1)
status=$?
echo "without a display: status $status: $out"
[ $status -ne 0 ] || { echo "tes-run without a display must fail"; exit 1; }
echo "$out" | grep -q "kein Bildschirm" || { echo "tes-run must say that there is no display"; exit 1; }
[ ! -e "$home/drives" ] || { echo "tes-run without a display must set nothing up"; exit 1; }

xvfb_start 1024x768x24
# The display drivers that SDL loads at run time leak in modules the sanitizer cannot
# name; leaks of the program's own code are checked by the headless runs.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$run" ZLT1_1 >"$work/run.log" 2>&1 &
prog=$!
xvfb_window "Tessaro" $prog
[ -f "$home/drives/c/TESSARO/W1/D1/PLANN" ] || { cat "$work/run.log"; echo "no demo installation set up"; kill $prog; exit 1; }
cwd=$(readlink "/proc/$prog/cwd")
[ "$cwd" = "$home/drives/c/TESSARO/P1W" ] || { echo "working folder $cwd, not the program folder"; kill $prog; exit 1; }
sleep 1.5
import -window "$win" "$work/manager.png"
# The manager's title bar and its highlighted menu entry are dark blue on the grey mask.
blue=$(convert "$work/manager.png" -fill black -opaque "rgb(0,0,128)" -fill white +opaque black \
  -colorspace gray -format "%[fx:1-mean]" info:)
grey=$(convert "$work/manager.png" -fill black -opaque "rgb(192,192,192)" -fill white +opaque black \
  -colorspace gray -format "%[fx:1-mean]" info:)
echo "dark blue $blue grey $grey"
awk -v b="$blue" -v g="$grey" 'BEGIN { exit !(b > 0.01 && b < 0.2 && g > 0.5) }' ||
  { echo "the window does not show the position manager"; kill $prog; exit 1; }
xvfb_escape_ends $prog
echo "tes-run ok"
