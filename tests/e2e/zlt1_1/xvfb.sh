#!/bin/bash
# xvfb.sh ZLT1_1 TES_SETUP DATA SHOTS: the input program in a real window under Xvfb on a
# demo installation. The window shows the position manager (the dark blue title bar over
# the grey mask); F10 opens the first popup of the menu over the title bar's left end,
# Esc twice closes the menu and gives the screen back; a click on a title of the bar opens
# its popup; Esc then ends the program with status 0. The screenshots stay in SHOTS.
set -u
program=$1 setup=$2 data=$3 shots=$4
work=$(mktemp -d)
. "$(dirname "$0")/../../xvfb_lib.sh"
xvfb_start 1024x768x24
export TESSARO_HOME=$work/home
"$setup" --home "$TESSARO_HOME" --demo --data "$data" >/dev/null || { echo "tes-setup failed"; exit 1; }
mkdir -p "$shots"
rm -f "$shots"/*.png
cd "$TESSARO_HOME/drives/c/TESSARO/P1W" || exit 1
# The display drivers that SDL loads at run time leak in modules the sanitizer cannot
# name; leaks of the program's own code are checked by the headless runs.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 TES_BACKEND=sdl "$program" &
prog=$!
xvfb_window "Tessaro" $prog

# share X Y W H COLOUR FILE: the share of pixels of COLOUR (hex RRGGBB) in the region.
share() {
  convert "$6" -crop "$3x$4+$1+$2" +repage -fill black +opaque "#$5" -fill white -opaque "#$5" \
    -colorspace gray -format "%[fx:mean]" info:
}
# changed X Y W H A B: the share of pixels in the region that differ between A and B.
changed() {
  convert "$5" -crop "$3x$4+$1+$2" +repage "$work/a.png"
  convert "$6" -crop "$3x$4+$1+$2" +repage "$work/b.png"
  local n
  n=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 >/dev/null)
  awk -v n="${n%% *}" -v a="$(( $3 * $4 ))" 'BEGIN { printf "%f", n / a }'
}
# wait_for WHAT TEST...: takes screenshots of the window until TEST holds on $shot.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 50); do
    import -window "$win" "$shot"
    "$@" && return 0
    kill -0 $prog 2>/dev/null || xvfb_fail "the program ended while waiting for $what"
    sleep 0.2
  done
  kill $prog
  xvfb_fail "$what: not seen (screenshot $shot)"
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The window: the menu bar (20 pixels) above the 800 x 600 canvas of the manager, mostly
# the mask's grey with its blue title bar, and no title of the bar highlighted.
manager=$shots/manager.png menu=$shots/menu.png closed=$shots/closed.png
manager_shown() {
  above "$(share 0 20 800 560 c0c0c0 "$shot")" 0.6 && above "$(share 300 46 300 18 000080 "$shot")" 0.9 &&
    ! above "$(share 2 2 40 16 000080 "$shot")" 0.05
}
shot=$manager
wait_for "the position manager" manager_shown

# F10: "Datei" is highlighted in the bar and its popup covers the top left of the mask;
# the rest of the mask stays as it was.
xdotool windowfocus --sync "$win" key F10
popup_open() {
  above "$(share 2 2 40 16 000080 "$shot")" 0.3 && above "$(changed 0 20 280 120 "$manager" "$shot")" 0.1 &&
    ! above "$(changed 300 20 500 500 "$manager" "$shot")" 0
}
shot=$menu
wait_for "the menu after F10" popup_open

# Esc closes the popup, a second Esc the bar: the screen is the manager's again.
xdotool windowfocus --sync "$win" key Escape
sleep 0.3
xdotool windowfocus --sync "$win" key Escape
popup_closed() { ! above "$(changed 0 0 800 560 "$manager" "$shot")" 0; }
shot=$closed
wait_for "the screen after the menu" popup_closed

# A click on the bar's "Hilfe" opens its popup below the title; Esc twice closes it again.
xdotool mousemove --window "$win" 240 10 click 1
hilfe_open() {
  above "$(share 222 2 40 16 000080 "$shot")" 0.3 && above "$(changed 220 20 240 150 "$manager" "$shot")" 0.1
}
shot=$shots/hilfe.png
wait_for "the popup after a click on the bar" hilfe_open
xdotool windowfocus --sync "$win" key Escape
sleep 0.3
xdotool windowfocus --sync "$win" key Escape
shot=$closed
wait_for "the screen after the click menu" popup_closed

xvfb_escape_ends $prog
echo "position manager and menu in a real window ok"
