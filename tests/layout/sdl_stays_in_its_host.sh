#!/usr/bin/env bash
# SDL stays in the SDL host: no source outside src/platform/host/sdl includes an SDL header, and
# the programs that run headless (named on the command line; the game too, which loads the SDL
# host's module only to open a window) are linked without SDL's libraries.
#
#   sdl_stays_in_its_host.sh SOURCE_DIR [HEADLESS_PROGRAM...]
set -euo pipefail
source_dir="$1"; shift

outside=$(grep -rlE '#include[[:space:]]*[<"](SDL|SDL_[a-z]+)\.h[>"]' "$source_dir/src" --include='*.cpp' --include='*.h' \
  | grep -v "^$source_dir/src/platform/host/sdl/" || true)
if [ -n "$outside" ]; then
  echo "FAIL: SDL headers are included outside src/platform/host/sdl:"
  echo "$outside"
  exit 1
fi
for program in "$@"; do
  if ldd "$program" | grep -q 'libSDL2'; then
    echo "FAIL: $program is linked with SDL:"
    ldd "$program" | grep 'libSDL2'
    exit 1
  fi
done
echo "SDL is only in src/platform/host/sdl; $# headless programs link no SDL"
