#!/usr/bin/env bash
# The monkey: seeded random keys, clicks, wheel turns and timer ticks thrown
# at the headless game, seed after seed, until enough inputs have been played.
# Every run is recorded; a run that crashes, hangs or reports a sanitizer
# finding keeps its recording, which replays the run exactly:
#   kelvarin --headless --root ROOT --script FAILED.rec
#
#   monkey.sh GAME RES [TOTAL_INPUTS] [FIRST_SEED] [INPUTS_PER_SEED]
# Every save a run writes must load again. Prints the seeds run, the inputs
# played and any failing seed.
set -uo pipefail
GAME="$1"; RES="$2"; TOTAL="${3:-1000000}"; SEED="${4:-1}"; PER="${5:-3000}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Under the sanitizers: stop at the first report; the known leaks of the
# system's font libraries are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$HERE/../../tests/lsan.supp:print_suppressions=0}"
WORK="$(mktemp -d)"
KEEP="${KV_MONKEY_KEEP:-$PWD/monkey-failures}"
trap 'rm -rf "$WORK"' EXIT

ROOT="$WORK/root"
mkdir -p "$ROOT/Res/Log/Err" "$ROOT/Res/Save"
for e in "$RES"/*; do
  n="$(basename "$e")"
  case "$n" in Log|Save|Cache) ;; startup.ini|version.ini) cp "$e" "$ROOT/Res/$n" ;; *) ln -s "$e" "$ROOT/Res/$n" ;; esac
done

# A script of PER random inputs for a seed. The first lines enter a campaign
# so that most of the inputs reach the map, its menus, dialogs and battles; Esc is
# rare, for on the start screen it ends the game. The menu bar's dialogs
# are opened and answered at once (a random key would leave them waiting
# for an answer); the folder and file pickers, End and Exit are left out.
script_for() {
  awk -v seed="$1" -v n="$PER" 'BEGIN {
    srand(seed);
    split("Up Down Left Right Return", moves, " ");
    split("Space Home Tab", extras, " ");
    split("menu 40024|menu 40015|menu 40035|menu 40012|menu 40009\ndialog cancel|menu 40014\ndialog ok|menu 40010\ndialog ok", menus, "|");
    printf "seed %d\n", seed;
    if (seed % 4 != 0) { print "key Down"; print "key Return"; printf "key Down %d\n", seed % 4; print "key Return"; print "key Return" }
    # Every other campaign starts in a battle between a city of the player
    # and a rival one of that period, so the battle gets its share.
    split("11 0|1 0|3 0", fights, "|");
    if (seed % 4 != 0 && int(seed / 4) % 2 == 1) print "fight " fights[seed % 4];
    for (i = 0; i < n; ++i) {
      r = rand();
      if (r < 0.50) print "key " moves[int(rand() * 5) + 1];
      else if (r < 0.53) print "key Esc";
      else if (r < 0.57) print "key " extras[int(rand() * 3) + 1];
      else if (r < 0.80) printf "click %d %d\n", int(rand() * 800), int(rand() * 600);
      else if (r < 0.83) printf "rclick %d %d\n", int(rand() * 800), int(rand() * 600);
      else if (r < 0.91) print "wheel " (rand() < 0.5 ? "up" : "down");
      else if (r < 0.995) print "tick";
      else print menus[int(rand() * 7) + 1];
    }
  }'
}

played=0; seeds=0; failed=0
while [ "$played" -lt "$TOTAL" ]; do
  rm -f "$ROOT"/Res/Save/*
  script_for "$SEED" > "$WORK/script.txt"
  timeout 300 "$GAME" --headless --root "$ROOT" --script "$WORK/script.txt" --record "$WORK/run.rec" \
    > "$WORK/out.txt" 2>&1
  rc=$?
  n=$(($(wc -l < "$WORK/run.rec") - 1))
  played=$((played + n)); seeds=$((seeds + 1))
  if [ $rc -ne 0 ] || grep -q "runtime error\|AddressSanitizer\|LeakSanitizer" "$WORK/out.txt"; then
    failed=$((failed + 1))
    mkdir -p "$KEEP"
    cp "$WORK/run.rec" "$KEEP/seed$SEED.rec"; cp "$WORK/out.txt" "$KEEP/seed$SEED.out"
    echo "seed $SEED: exit $rc after $n inputs (replay: $KEEP/seed$SEED.rec)"
    tail -5 "$WORK/out.txt"
  fi
  # A save the run wrote (the real-time save) must load again.
  for slot in 0 1 2; do
    [ -s "$ROOT/Res/Save/save$slot.ssv" ] || continue
    { printf 'key Down\nkey Down\nkey Return\n'; for ((k = 0; k < slot; ++k)); do echo "key Down"; done
      printf 'key Return\nexpect /game/mode == 3\n'; } |
      timeout 60 "$GAME" --headless --root "$ROOT" --script - > "$WORK/load.txt" 2>&1 && continue
    failed=$((failed + 1))
    mkdir -p "$KEEP"
    cp "$ROOT/Res/Save/save$slot.ssv" "$KEEP/seed$SEED-save$slot.ssv"; cp "$WORK/run.rec" "$KEEP/seed$SEED.rec"
    echo "seed $SEED: its save$slot.ssv does not load (kept in $KEEP)"
    tail -3 "$WORK/load.txt"
  done
  SEED=$((SEED + 1))
done
echo "monkey: $seeds seeds, $played inputs, $failed failing"
[ "$failed" -eq 0 ]
