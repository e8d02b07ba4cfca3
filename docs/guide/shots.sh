#!/usr/bin/env bash
# Takes the player's guide's screenshots with the headless game, in a game
# folder of its own so the build's Res/ keeps no save or log from it.
#   shots.sh GAME RES SCRIPT OUT_DIR
set -euo pipefail
GAME="$1"; RES="$2"; SCRIPT="$3"; OUT="$4"
ROOT="$(mktemp -d)"
trap 'rm -rf "$ROOT"' EXIT
mkdir -p "$ROOT/Res/Log/Err" "$ROOT/Res/Save" "$OUT"
for e in "$RES"/*; do
  n="$(basename "$e")"
  case "$n" in Log|Save|Shots) ;; startup.ini) sed 's/^Color=.*/Color=1/' "$e" > "$ROOT/Res/$n" ;; *) ln -s "$e" "$ROOT/Res/$n" ;; esac
done
sed "s|\$OUT|$OUT|g" "$SCRIPT" > "$ROOT/script.txt"
"$GAME" --headless --root "$ROOT" --script "$ROOT/script.txt" > "$ROOT/out.txt" 2>&1 || { cat "$ROOT/out.txt"; exit 1; }
