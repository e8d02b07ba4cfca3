#!/usr/bin/env bash
# Runs one script of the headless game in a private game root.
#   run_e2e.sh GAME RES SCRIPT STYLE
# STYLE is the display style (Color of Res/startup.ini). The script may name
# $ROOT in its lines; shots land there and, with KELVARIN_E2E_SHOTS set, are
# kept in that folder as <script>-style<STYLE>-<name>.png.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"; SCRIPT="$3"; STYLE="$4"
kv_temp_game_root "$RES"
mkdir -p "$ROOT/shots"
if grep -q '^Color=' "$ROOT/Res/startup.ini" 2>/dev/null; then
  sed -i "s/^Color=.*/Color=$STYLE/" "$ROOT/Res/startup.ini"
else
  printf '[Startup]\nColor=%s\n' "$STYLE" >> "$ROOT/Res/startup.ini"
fi
sed "s|\$ROOT|$ROOT|g" "$SCRIPT" > "$ROOT/script.txt"
"$GAME" --headless --root "$ROOT" --script "$ROOT/script.txt" > "$ROOT/out.txt" 2>&1
GOT=$?
if [ "$GOT" != 0 ]; then
  echo "exit code $GOT"; cat "$ROOT/out.txt"; exit 1
fi
for shot in "$ROOT"/shots/*.png; do
  [ -e "$shot" ] || continue
  [ -s "$shot" ] || { echo "empty screenshot $shot"; exit 1; }
  if [ -n "${KELVARIN_E2E_SHOTS:-}" ]; then
    mkdir -p "$KELVARIN_E2E_SHOTS"
    cp "$shot" "$KELVARIN_E2E_SHOTS/$(basename "${SCRIPT%.txt}")-style$STYLE-$(basename "$shot")"
  fi
done
exit 0
