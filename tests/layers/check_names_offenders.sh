#!/bin/bash
# The layer check fails on each kind of window-stack include above platform/ and names
# the file; includes in platform/ itself, look-alike names and commented-out lines pass.
check=${1:?usage: check_names_offenders.sh LAYER_CHECK}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
put() { mkdir -p "$(dirname "$work/$1")"; printf '%s\n' "$2" > "$work/$1"; }

# A tree that keeps the layers.
put platform/window/sdl/display.cpp '#include <SDL.h>'
put platform/window/font.cpp '#include <ft2build.h>'
put framework/screen/keys.cpp '#include "window/qw.h"'
put timber/zlt1/notes.h '// #include <cairo.h> was here once'
put tools/tes-view/cairo_free.h '#include "framework/listing/cairo_free_text.h"'
out=$(bash "$check" "$work") || { echo "a clean tree fails: $out"; exit 1; }

# Each offender on its own: the check fails and names the file and line.
offenders=(
  "framework/screen/draw.cpp|#include <SDL.h>"
  "timber/zlt1_2/pic.cpp|  #  include <SDL2/SDL_events.h>"
  "tools/tes-view/pdf.cpp|#include <cairo-pdf.h>"
  "legacy/old.h|#include \"cairo/cairo.h\""
  "groundwater/g.cpp|#include <ft2build.h>"
  "foundation/f.cpp|#include FT_FREETYPE_H"
  "incl/maske.h|#include <freetype/freetype.h>"
)
for o in "${offenders[@]}"; do
  file=${o%%|*}
  line=${o#*|}
  bad=$(mktemp -d)
  cp -r "$work/." "$bad/"
  mkdir -p "$(dirname "$bad/$file")"
  printf '// above\n%s\n' "$line" > "$bad/$file"
  out=$(bash "$check" "$bad")
  status=$?
  rm -rf "$bad"
  [ $status -eq 1 ] || { echo "$file ($line): status $status, output '$out'"; exit 1; }
  echo "$out" | grep -qF "$file:2:" || { echo "$file ($line): not named in '$out'"; exit 1; }
done
echo "layer check names offenders ok"
