#!/usr/bin/env bash
# Without its data folder, or without any font that covers Chinese, the
# game says so before a window opens and ends with code 1; a scripted run
# goes on without the font, with the same word on its error stream.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
kv_temp_game_root "$RES"
fail() { echo "FAIL: $*"; cat "$ROOT/out.txt" 2>/dev/null; exit 1; }
EMPTY="$ROOT/empty"; mkdir -p "$EMPTY"
: > "$ROOT/none.txt"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$ROOT/fonts.conf"

for mode in window headless; do
  args=(--root "$EMPTY"); [ $mode = headless ] && args+=(--headless --script "$ROOT/none.txt")
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy timeout 20 "$GAME" "${args[@]}" > "$ROOT/out.txt" 2>&1
  rc=$?
  [ $rc = 1 ] || fail "$mode without Res/: code $rc"
  grep -q "Res" "$ROOT/out.txt" || fail "$mode without Res/: no word of it"
done

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy FONTCONFIG_FILE="$ROOT/fonts.conf" timeout 20 "$GAME" --root "$ROOT" > "$ROOT/out.txt" 2>&1
rc=$?
[ $rc = 1 ] || fail "without a font: code $rc"
grep -q "字体" "$ROOT/out.txt" || fail "without a font: no word of it"
FONTCONFIG_FILE="$ROOT/fonts.conf" timeout 20 "$GAME" --headless --root "$ROOT" --script "$ROOT/none.txt" > "$ROOT/out.txt" 2>&1 ||
  fail "a scripted run without a font did not go on"
grep -q "字体" "$ROOT/out.txt" || fail "a scripted run without a font: no word of it"
echo "startup_checks: ok"
