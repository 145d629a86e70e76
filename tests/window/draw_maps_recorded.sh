#!/bin/bash
# Text in a font that the font record names maps FreeType alone (the glyph module), not
# cairo nor fontconfig: the record is made first, as tes-setup makes it.
prog=${1:?usage: draw_maps_recorded.sh DRAW_MAPS}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
TES_BACKEND=headless timeout 60 "$prog" record "$work/fonts.txt" || { echo "no font record made"; exit 1; }
grep -q "^DejaVu Sans Mono	regular	" "$work/fonts.txt" || { echo "the record names no regular face:"; cat "$work/fonts.txt"; exit 1; }
TES_BACKEND=headless timeout 60 "$prog" recorded "$work/fonts.txt"
