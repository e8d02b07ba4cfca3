#!/usr/bin/env bash
# A campaign saved by the real-time save loads again from the start screen
# in a later run, and a crash leaves the emergency save.
#   save_and_load.sh GAME RES
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
kv_temp_game_root "$RES"
run() { kv_run_script "$GAME"; }  # script text on stdin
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
# Each table of the first period deleted, or damaged: the save of the third
# period still loads into a running campaign, which plays on: Return acts
# on the map (it opens the city menu), a month ends, and the campaign is
# saved again in slot 1, as the third period's.
SAVED="$ROOT/saved0.ssv"
cp "$ROOT/Res/Save/save0.ssv" "$SAVED"
own_folder() {  # the folder under Res/ made private, its files linked
  [ "$1" = . ] && return
  [ -L "$ROOT/Res/$1" ] || return
  rm "$ROOT/Res/$1"; mkdir "$ROOT/Res/$1"
  for f in "$RES/$1"/*; do ln -s "$f" "$ROOT/Res/$1/$(basename "$f")"; done
}
for table in Hero/hero1.sdt Hero/herotowho1.sdt City/city1.sdt Good/goods1.sdt citytowho1.sdt arrowset1.sdt \
             specialhero1.sdt 1dznq_em.sss; do
  for how in deleted damaged; do
    own_folder "$(dirname "$table")"
    rm -f "$ROOT/Res/$table" "$ROOT/Res/Save/save1.ssv"
    [ $how = damaged ] && head -c 300 "$RES/$table" > "$ROOT/Res/$table"
    cp "$SAVED" "$ROOT/Res/Save/save0.ssv"
    run <<SCRIPT || exit 1
seed 12
key Down
key Down
key Return
key Return
expect /game/mode == 3
expect /who/started == 1
expect /campaign/period == 2
expect /campaign/year == 208
expect /campaign/playerRuler == $RULER
key Return
expect /who/started == 1
expect /campaign/menuState != 0
key Esc
expect /campaign/menuState == 0
key Esc
key Return
expect /campaign/month == 2
expect /newGame/period == 2
key Esc
key Down
key Return
key Down
key Return
SCRIPT
    head -1 "$ROOT/Res/Save/save1.ssv" 2>/dev/null | grep -q "^$RULER 208 2" ||
      { echo "$table $how: the campaign was not saved again as the third period's"; cat "$ROOT/out.txt"; exit 1; }
    ln -sf "$RES/$table" "$ROOT/Res/$table"
  done
done
# A release number in version.ini that lost a digit, or is no number: the
# game keeps its own (the unit tests see the log line; a clean exit removes
# the day's log), and the save still loads.
cp "$SAVED" "$ROOT/Res/Save/save0.ssv"
VERSION_INI="$(cat "$ROOT/Res/version.ini")"
for damaged in 13081810 abc 0; do
  printf '[Startup]\nVersion=%s\nTitle=Kelvarin\n' "$damaged" > "$ROOT/Res/version.ini"
  run <<SCRIPT || exit 1
key Down
key Down
key Return
key Return
expect /game/mode == 3
expect /campaign/period == 2
expect /window/title == "Kelvarin ver1.00"
SCRIPT
done
printf '%s\n' "$VERSION_INI" > "$ROOT/Res/version.ini"
# The saved period's own table damaged: the load is refused with the
# table's name and the slot list stays, the save untouched.
rm "$ROOT/Res/Hero/hero3.sdt"
head -c 300 "$RES/Hero/hero3.sdt" > "$ROOT/Res/Hero/hero3.sdt"
BEFORE="$(md5sum < "$ROOT/Res/Save/save0.ssv")"
run <<SCRIPT
seed 12
key Down
key Down
key Return
key Return
expect /game/mode == 2
expect /who/started == 0
expect /newGame/inWho == 0
SCRIPT
grep -q 'hero3.sdt' "$ROOT/out.txt" || { echo "the refusal does not name the table"; cat "$ROOT/out.txt"; exit 1; }
[ "$(md5sum < "$ROOT/Res/Save/save0.ssv")" = "$BEFORE" ] || { echo "the refused load changed the save"; exit 1; }
echo "save and load passed"
