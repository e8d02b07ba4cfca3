#!/usr/bin/env bash
# The glyph store kept between runs changes no pixel: a cold start, a warm
# one and one over a damaged store draw the same screens, and a damaged
# store is said, then rebuilt.
#   glyph_store.sh GAME RES
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
kv_temp_game_root "$RES"
STORE="$ROOT/Res/Cache/glyphs.bin"
run() {  # NAME: the start screen and the campaign map, shot as NAME-*.png
  printf 'seed 3\nshot %s\nkey Down\nkey Return 3\nshot %s\n' "$ROOT/$1-start.png" "$ROOT/$1-map.png" |
    "$GAME" --headless --root "$ROOT" --script - > "$ROOT/$1.txt" 2>&1
  local rc=$?
  [ $rc = 0 ] || { echo "run $1 failed ($rc)"; cat "$ROOT/$1.txt"; exit 1; }
}
same() {  # NAME: its shots are those of the cold run
  for s in start map; do
    cmp -s "$ROOT/cold-$s.png" "$ROOT/$1-$s.png" || { echo "$1: the $s screen differs from a cold start"; exit 1; }
  done
}
run cold
[ -s "$STORE" ] || { echo "no glyph store after a run"; exit 1; }
run warm
same warm
head -c 1000 "$STORE" > "$ROOT/cut" && mv "$ROOT/cut" "$STORE"
run damaged
same damaged
grep -q "glyph store" "$ROOT/damaged.txt" || { echo "a damaged store was not reported"; cat "$ROOT/damaged.txt"; exit 1; }
run rebuilt
same rebuilt
! grep -q "glyph store" "$ROOT/rebuilt.txt" || { echo "the damaged store was not rebuilt"; cat "$ROOT/rebuilt.txt"; exit 1; }
echo "glyph_store: ok"
