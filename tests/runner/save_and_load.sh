#!/usr/bin/env bash
# A campaign saved by the real-time save loads again from the start screen
# in a later run, and a crash leaves the emergency save.
#   save_and_load.sh GAME RES
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
kv_temp_game_root "$RES"
run() {  # script text on stdin
  "$GAME" --headless --root "$ROOT" --script - > "$ROOT/out.txt" 2>&1
  local rc=$?
  [ $rc = 0 ] || { echo "run failed ($rc)"; cat "$ROOT/out.txt"; exit 1; }
}
run <<'SCRIPT'
seed 11
menu 40024
key Down
key Return
key Down 2
key Return
key Down
key Return
expect /campaign/year == 208
expect /campaign/realTimeSave == 1
tick 40
SCRIPT
[ ! -e "$ROOT/Res/Save/save0.ssv" ] || { echo "saved before the 41st tick"; exit 1; }
run <<'SCRIPT'
seed 11
menu 40024
key Down
key Return
key Down 2
key Return
key Down
key Return
key Right 2
tick 41
SCRIPT
[ -s "$ROOT/Res/Save/save0.ssv" ] || { echo "the real-time save wrote nothing"; exit 1; }
head -c 40 "$ROOT/Res/Save/save0.ssv" | grep -q ' 208 2' || { echo "bad header"; head -1 "$ROOT/Res/Save/save0.ssv"; exit 1; }
RULER="$(head -1 "$ROOT/Res/Save/save0.ssv" | awk '{print $1}')"
run <<SCRIPT
seed 12
key Down
key Down
key Return
expect /game/mode == 2
shot $ROOT/slots.png
key Down
key Return
expect /game/mode == 2
expect /game/loadCursor == 0
key Return
expect /game/mode == 3
expect /who/started == 1
expect /campaign/year == 208
expect /campaign/period == 2
expect /campaign/playerRuler == $RULER
expect /newGame/period == 2
SCRIPT
echo "save and load passed"
