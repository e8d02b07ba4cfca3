#!/usr/bin/env bash
# The controller in the real window under Xvfb: a script presses the
# buttons of SDL's virtual controller, and each press comes back through the
# window's event queue as a real pad's would: through the start screen and
# the ruler choice onto the map, the cursor moved, the escape menu opened
# and closed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
WORK="$(mktemp -d)"
trap 'kill $XPID 2>/dev/null || true; rm -rf "$WORK"' EXIT
kv_game_root "$WORK" "$RES"
cat > "$WORK/script.txt" <<'SCRIPT'
pad Down
pad A 3
expect /who/started == 1
expect /campaign/column == 5
pad Right 2
expect /campaign/column == 7
pad Start
expect /campaign/menuState == 1
pad B
expect /campaign/menuState == 0
quit
SCRIPT
DISP=":$(( (RANDOM % 400) + 500 ))"
Xvfb "$DISP" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & XPID=$!
for _ in $(seq 50); do xdpyinfo -display "$DISP" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$DISP" SDL_AUDIODRIVER=dummy
timeout 100 "$GAME" --root "$WORK" --seed 3 --script "$WORK/script.txt" --record "$WORK/rec.txt" || {
  echo "the scripted controller run failed"; cat "$WORK/rec.txt" 2>/dev/null; exit 1; }
# The recording keeps the presses as presses of the controller.
grep -q '^pad Right$' "$WORK/rec.txt" || { echo "no pad line in the recording"; cat "$WORK/rec.txt"; exit 1; }
