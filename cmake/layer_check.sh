#!/bin/bash
# The layers: the window stack's libraries (SDL, cairo, FreeType) are private to the
# window library in platform/. Fails, naming each file and line, when a source file of a
# layer above platform/ includes one of their headers.
# Usage: layer_check.sh SOURCE_ROOT
root=${1:?usage: layer_check.sh SOURCE_ROOT}
above="framework timber tools legacy groundwater foundation incl"
# <SDL.h>, <SDL_*.h>, <SDL2/...>; <cairo*.h>, <cairo/...>; <ft2build.h>, <freetype/...>,
# and FreeType's include macros (#include FT_FREETYPE_H).
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"](SDL|cairo|ft2build\.h|freetype)|FT_[A-Z0-9_]*_H)'
found=0
for layer in $above; do
  [ -d "$root/$layer" ] || continue
  while IFS= read -r hit; do
    echo "${hit#"$root"/}: the window stack's headers belong to platform/window only"
    found=1
  done < <(grep -rnE --include='*.cpp' --include='*.cc' --include='*.c' --include='*.h' --include='*.hpp' \
             --include='*.inc' "$pattern" "$root/$layer" | sort)
done
if [ $found -ne 0 ]; then
  echo "layer check failed: a layer above platform/ includes SDL, cairo or FreeType"
  exit 1
fi
echo "layer check ok"
