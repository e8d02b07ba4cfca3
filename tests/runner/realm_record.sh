#!/usr/bin/env bash
# The realm record goes beside the save slot and comes back with it; a
# damaged one is refused, said so, and the campaign loads all the same.
#   realm_record.sh GAME RES
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
kv_temp_game_root "$RES"
run() { kv_run_script "$GAME"; }  # script text on stdin
# Three month ends, then the escape menu's save into the first slot.
run <<'SCRIPT'
seed 4
key Down
key Return 3
key Esc
key Return
key Esc
key Return
key Esc
key Return
expect /realm/monthCount == 3
expect /realm/months/2/month == 4
key Esc
key Down
key Return
key Return
SCRIPT
[ -s "$ROOT/Res/Save/save0.ssv" ] || { echo "no save written"; exit 1; }
[ -s "$ROOT/Res/Save/save0.rlm" ] || { echo "no realm record beside the save"; ls "$ROOT/Res/Save"; exit 1; }
head -c 5 "$ROOT/Res/Save/save0.rlm" | grep -q KVRLM || { echo "the record has no header"; exit 1; }
LOAD='seed 5
key Down 2
key Return 2
expect /who/started == 1
expect /campaign/month == 4'
run <<SCRIPT
$LOAD
expect /realm/monthCount == 3
expect /realm/refused == ""
expect /realm/months/0/month == 2
SCRIPT
# One byte of the record changed: refused with its reason, the campaign loads.
printf 'X' | dd of="$ROOT/Res/Save/save0.rlm" bs=1 seek=20 conv=notrunc 2>/dev/null
run <<SCRIPT
$LOAD
expect /realm/monthCount == 0
expect /realm/refused == "realm record damaged (check sum)"
SCRIPT
# A record cut short, and one from another program: the same.
head -c 9 "$RES/startup.ini" > "$ROOT/Res/Save/save0.rlm"
run <<SCRIPT
$LOAD
expect /realm/monthCount == 0
expect /realm/refused == "not a realm record"
SCRIPT
# Without a record (a save from before it was kept): an empty one, no complaint.
rm "$ROOT/Res/Save/save0.rlm"
run <<SCRIPT
$LOAD
expect /realm/monthCount == 0
expect /realm/refused == ""
SCRIPT
echo "realm record passed"
