#!/bin/bash
# Text in a font that the font record names maps FreeType alone (the glyph module), not
# cairo nor fontconfig: the record is made first, as tes-setup makes it. Without a screen
# dump in the script no one sees the text, and nothing of the three is mapped.
prog=${1:?usage: draw_maps_recorded.sh DRAW_MAPS}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A script with a screen dump: the pixels are seen, so the text is drawn.
echo "shot seen" >"$work/seen.script"
export TES_SHOTS=$work
TES_BACKEND=headless timeout 60 "$prog" record "$work/fonts.txt" || { echo "no font record made"; exit 1; }
grep -q "^DejaVu Sans Mono	regular	" "$work/fonts.txt" || { echo "the record names no regular face:"; cat "$work/fonts.txt"; exit 1; }
TES_BACKEND=headless timeout 60 "$prog" unseen "$work/fonts.txt" || { echo "unseen text mapped a library"; exit 1; }
TES_BACKEND=headless TES_SCRIPT=$work/seen.script timeout 60 "$prog" recorded "$work/fonts.txt"
