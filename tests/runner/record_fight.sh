#!/usr/bin/env bash
# A trial battle opened by a script is part of the recording: replaying the
# recording opens the same battle.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
kv_temp_game_root "$RES"
printf 'key Down\nkey Return 3\nfight 15 6\nkey Right\n' |
  "$GAME" --headless --root "$ROOT" --seed 3 --script - --record "$ROOT/rec.txt" || exit 1
grep -qx 'fight 15 6' "$ROOT/rec.txt" || { echo "no fight line in the recording"; cat "$ROOT/rec.txt"; exit 1; }
{ cat "$ROOT/rec.txt"; echo 'expect /battle/running == 1'; } |
  "$GAME" --headless --root "$ROOT" --script - || { echo "the replay did not open the battle"; exit 1; }
echo "record_fight: ok"
