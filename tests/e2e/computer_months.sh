#!/usr/bin/env bash
# Two years of month ends in one period, played twice with the same seed:
# the computer rulers act (the dump's computer section shows their tactics,
# cities change hands) and both runs end in byte-identical dumps.
#   computer_months.sh GAME RES PERIOD
set -uo pipefail
GAME="$1"; RES="$2"; PERIOD="$3"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
{
  echo "seed 21"
  echo "key Down"
  echo "key Return"
  [ "$PERIOD" -gt 0 ] && echo "key Down $PERIOD"
  echo "expect /newGame/period == $PERIOD"
  echo "key Return"
  echo "key Return"
  echo "expect /who/started == 1"
  echo "dump \$ROOT/start.json"
  # Each month: the escape menu's first line ends it. Then the escape menu's
  # last line opens the chronicle and a click beside the map closes it again;
  # when a computer army marches on the player instead, the same keys give the
  # city up: Esc asks whether to, Up and Return say yes, and the click falls
  # on the bare map.
  for _ in $(seq 24); do
    echo "key Esc"; echo "key Return"
    echo "key Esc"; echo "key Up"; echo "key Return"; echo "click 770 300"
  done
  echo "expect /campaign/taskCount == 0"
  echo "expect /computer/playerAttackLatch == 0"
  echo "dump \$ROOT/end.json"
  echo "quit"
} > "$WORK/script.txt"
run() {
  local out="$1"
  mkdir -p "$out"
  sed "s|dump \$ROOT/|dump $out/|" "$WORK/script.txt" > "$out/script.txt"
  bash "$HERE/run_e2e.sh" "$GAME" "$RES" "$out/script.txt" 1 || { echo "run failed"; exit 1; }
}
run "$WORK/a"
run "$WORK/b"
cmp "$WORK/a/end.json" "$WORK/b/end.json" || { echo "the same seed gave different dumps"; exit 1; }
grep -q '"tactic": *"\(armament\|interior\|diplomacy\)"' "$WORK/a/end.json" ||
  { echo "no computer tactic in the dump"; exit 1; }
# The land is not as it was: some city's owner changed over the two years.
owners() { grep -o '"owner": *-\?[0-9]*' "$1" | tr -d ' '; }
if [ "$(owners "$WORK/a/start.json")" == "$(owners "$WORK/a/end.json")" ]; then
  echo "no city changed hands in two years"; exit 1
fi
exit 0
