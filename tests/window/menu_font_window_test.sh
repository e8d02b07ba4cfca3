#!/usr/bin/env bash
# The menu bar's font atlas in the glyph store, in a real window under Xvfb:
# a start without a store bakes it and writes it; the next start draws the
# bar and an open menu exactly as the first did; a damaged store is said to
# be damaged, the start goes on, and the store is written whole again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
WORK="$(mktemp -d)"
trap 'kill $XPID 2>/dev/null || true; rm -rf "$WORK"' EXIT
kv_game_root "$WORK" "$RES"
STORE="$WORK/Res/Cache/glyphs.bin"

DISP=":$(( (RANDOM % 400) + 500 ))"
Xvfb "$DISP" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & XPID=$!
for _ in $(seq 50); do xdpyinfo -display "$DISP" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$DISP" SDL_AUDIODRIVER=dummy

# The window with the options menu of the bar open, as raw pixels.
menu_shot() {
  "$GAME" --root "$WORK" --seed 7 >/dev/null 2>&1 & local gpid=$! wid=""
  for _ in $(seq 100); do wid="$(xdotool search --name 'Kelvarin' 2>/dev/null | head -1 || true)"; [ -n "$wid" ] && break; sleep 0.1; done
  [ -n "$wid" ] || { echo "no window appeared"; kill $gpid; exit 1; }
  sleep 2.5
  xdotool mousemove --window "$wid" 72 12 click 1
  sleep 0.7
  import -display "$DISP" -window "$wid" "rgb:$1"
  kill $gpid; wait $gpid 2>/dev/null || true
}
# A start that ends at its first frame, as the start benchmark runs it.
first_frame() { timeout 30 "$GAME" --root "$WORK" --seed 7 --quit-after-first-frame 2>"$WORK/err.txt"; }

rm -f "$STORE"
menu_shot "$WORK/cold.rgb"   # killed: nothing written
first_frame || { echo "the first start without a store failed"; exit 1; }
[ -s "$STORE" ] && grep -q KVMA "$STORE" || { echo "no atlas in the glyph store after a start"; exit 1; }
GOOD=$(stat -c %s "$STORE")
menu_shot "$WORK/warm.rgb"
cmp -s "$WORK/cold.rgb" "$WORK/warm.rgb" || { echo "the bar drawn from the stored atlas differs from the baked one"; exit 1; }

head -c $(( GOOD / 2 )) "$STORE" > "$WORK/half" && mv "$WORK/half" "$STORE"
first_frame || { echo "a start with a damaged store failed"; cat "$WORK/err.txt"; exit 1; }
grep -q damaged "$WORK/err.txt" || { echo "a damaged store was not told"; exit 1; }
[ "$(stat -c %s "$STORE")" = "$GOOD" ] || { echo "the damaged store was not written whole again"; exit 1; }
menu_shot "$WORK/again.rgb"
cmp -s "$WORK/cold.rgb" "$WORK/again.rgb" || { echo "the bar after a damaged store differs"; exit 1; }
echo "menu font store: ok"
