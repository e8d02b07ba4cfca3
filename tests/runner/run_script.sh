#!/usr/bin/env bash
# Runs one headless script in a private game root and checks its exit code.
#   run_script.sh GAME RES SCRIPT EXPECTED_CODE [STARTUP_INI]
# The script may use $ROOT (the root folder) in its lines; STARTUP_INI
# replaces Res/startup.ini, and a file beside the script named like it with
# .version.ini replaces Res/version.ini. Output of the game is shown on failure.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"; SCRIPT="$3"; WANT="$4"; INI="${5:-}"
kv_temp_game_root "$RES"
[ -n "$INI" ] && cp "$INI" "$ROOT/Res/startup.ini"
[ -f "${SCRIPT%.txt}.version.ini" ] && cp "${SCRIPT%.txt}.version.ini" "$ROOT/Res/version.ini"
sed "s|\$ROOT|$ROOT|g" "$SCRIPT" > "$ROOT/script.txt"
"$GAME" --headless --root "$ROOT" --script "$ROOT/script.txt" > "$ROOT/out.txt" 2>&1
GOT=$?
if [ "$GOT" != "$WANT" ]; then
  echo "exit code $GOT, expected $WANT"; cat "$ROOT/out.txt"; exit 1
fi
# Scripts may leave checks for after the run in a file of shell tests.
if [ -f "${SCRIPT%.txt}.after" ]; then
  ROOT="$ROOT" bash "${SCRIPT%.txt}.after" || { cat "$ROOT/out.txt"; exit 1; }
fi
exit 0
