#!/usr/bin/env bash
# Two games on one folder: the first holds the folder while it runs; the
# second is told so and may quit or play on read-only, writing nothing.
#   two_games.sh GAME RES
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
kv_temp_game_root "$RES"
LOCK="$ROOT/Res/Save/game.lock"
fail() { echo "two_games: $*"; [ -f "$ROOT/out.txt" ] && cat "$ROOT/out.txt"; exit 1; }
run() {  # script text on stdin
  "$GAME" --headless --root "$ROOT" --script - > "$ROOT/out.txt" 2>&1
  local rc=$?
  [ $rc = 0 ] || fail "run failed ($rc)"
}

# A game takes the folder's lock and notes who it is in the lock file.
run <<'SCRIPT'
expect /dialog/open == "none"
SCRIPT
grep -qx '[0-9][0-9]*' "$LOCK" || fail "the game left no lock file naming it"

# Another process holds the lock, as a running game does.
: > "$LOCK"
( exec 9>>"$LOCK"; flock 9; exec sleep 60 ) &
HOLDER=$!
trap 'kill $HOLDER 2>/dev/null; rm -rf "$ROOT"' EXIT
for _ in $(seq 50); do
  flock -n "$LOCK" true 2>/dev/null || break
  sleep 0.1
done
flock -n "$LOCK" true 2>/dev/null && fail "the holder did not take the lock"

# The second game asks; "quit" ends it at once (the failing expect after it
# never runs).
cp "$ROOT/Res/startup.ini" "$ROOT/ini.before"
run <<'SCRIPT'
expect /dialog/open == "question"
expect /dialog/title == "Kelvarin"
dialog no
expect /game/choice == 12345
SCRIPT

# Read-only: no settings, no real-time save, no save from the escape menu.
run <<'SCRIPT'
seed 11
expect /dialog/open == "question"
dialog yes
expect /dialog/open == "none"
key Down
key Return
key Down 2
key Return
key Down
key Return
expect /campaign/year == 208
menu 40024
expect /campaign/realTimeSave == 0
expect /dialog/notices/1 == "提示: 只读运行，不能实时存档"
tick 45
key Esc
key Down
key Return
key Return
menu 40009
dialog color 2
dialog ok
expect /dialog/notices/2 == "错误: 只读运行，设置未保存"
SCRIPT
cmp -s "$ROOT/Res/startup.ini" "$ROOT/ini.before" || fail "a read-only game wrote the settings"
ls "$ROOT/Res/Save" | grep -v '^game.lock$' | grep -q . && fail "a read-only game wrote into Res/Save: $(ls "$ROOT/Res/Save")"

# Once the holder ends, the folder is the game's again.
kill $HOLDER
wait $HOLDER 2>/dev/null
run <<'SCRIPT'
expect /dialog/open == "none"
SCRIPT
echo "two_games: ok"
