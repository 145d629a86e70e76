#!/usr/bin/env bash
# fuzz_home.sh BIN HOME SOURCE_DIR: the data the fuzz targets are seeded from. A fresh demo
# installation (tes-setup --demo) with every demo position computed by the README's main
# job (scripts/demo), so that it also holds input records, link files, listings and the
# pictures they embed.
set -euo pipefail
bin=$1 home=$2 src=$3
rm -rf "$home"
mkdir -p "$(dirname "$home")"
if ! "$src/scripts/demo" --bin "$bin" --home "$home" >"$home.log" 2>&1; then
  cat "$home.log" >&2
  echo "fuzz_home: the demo installation could not be made" >&2
  exit 1
fi
echo "fuzz_home: $home"
