#!/usr/bin/env bash
# A recording replays key for key: with Return and Down moved onto Tab and
# BackSpace (codes 9 and 8, which a bare number would name the digits), a
# session pressing every configurable and fixed key is recorded, replayed,
# and both end in the same state. A recording or a script that cannot be
# used is refused with a message and code 2, at once.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
kv_temp_game_root "$RES"
fail() { echo "FAIL: $*"; exit 1; }
sed -i 's/^Return=13/Return=9/; s/^Down=40/Down=8/' "$ROOT/Res/startup.ini"

# To the campaign map with the moved keys, then every other key once.
timeout 60 "$GAME" --headless --root "$ROOT" --seed 5 --script - --record "$ROOT/rec.txt" > "$ROOT/out1.txt" 2>&1 <<S || fail "the recorded run failed: $(cat "$ROOT/out1.txt")"
key BackSpace
key Tab 3
key Right
key Down
key Left
key Up
key Space
key Home
key Esc
key End
key PageUp
key PageDown
key Code13
key Return
key Esc
key Esc
key F12
dump $ROOT/first.json
S
grep -qx 'key Tab' "$ROOT/rec.txt" || fail "Tab is not recorded by name: $(grep '^key' "$ROOT/rec.txt" | sort -u | tr '\n' ' ')"
grep -qx 'key BackSpace' "$ROOT/rec.txt" || fail "BackSpace is not recorded by name"
grep -qE '^key [0-9]$' "$ROOT/rec.txt" && fail "a key recorded as a bare digit"
{ grep -v '^dump' "$ROOT/rec.txt"; echo "dump $ROOT/second.json"; } |
  timeout 60 "$GAME" --headless --root "$ROOT" --script - > "$ROOT/out2.txt" 2>&1 || fail "the replay failed: $(cat "$ROOT/out2.txt")"
[ -s "$ROOT/first.json" ] || fail "no state written"
# (The screenshot's file name differs: the second run finds the first's.)
cmp -s <(grep -v 'Shots/' "$ROOT/first.json") <(grep -v 'Shots/' "$ROOT/second.json") || fail "the replay ends elsewhere: $(diff "$ROOT/first.json" "$ROOT/second.json" | head -20)"

# A recording into a folder that is not there.
timeout 20 "$GAME" --headless --root "$ROOT" --script - --record "$ROOT/none/rec.txt" < /dev/null > "$ROOT/out3.txt" 2>&1
rc=$?
[ $rc = 2 ] || fail "an unwritable recording gave code $rc"
grep -q "cannot write the recording" "$ROOT/out3.txt" || fail "no word on the unwritable recording"

# A device, a FIFO and a huge file as the script: refused at once.
mkfifo "$ROOT/fifo.txt"
truncate -s 65M "$ROOT/huge.txt"
for s in /dev/zero "$ROOT/fifo.txt" "$ROOT/huge.txt"; do
  timeout 20 "$GAME" --headless --root "$ROOT" --script "$s" > "$ROOT/out4.txt" 2>&1
  rc=$?
  [ $rc = 2 ] || fail "script $s gave code $rc"
  grep -q "kelvarin: script" "$ROOT/out4.txt" || fail "no word on script $s"
done
# Standard input without end stops at the cap.
timeout 60 "$GAME" --headless --root "$ROOT" --script - < /dev/zero > "$ROOT/out5.txt" 2>&1
rc=$?
[ $rc = 2 ] || fail "an endless standard input gave code $rc"
echo "record_keys: ok"
