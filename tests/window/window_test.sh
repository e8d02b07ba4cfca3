#!/usr/bin/env bash
# The real window under Xvfb: it opens, shows the start screen, and takes a
# click and keys from the X server like a player's.
set -euo pipefail
GAME="$1"; RES="$2"
WORK="$(mktemp -d)"
trap 'kill $XPID 2>/dev/null || true; kill $GPID 2>/dev/null || true; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/Res/Log/Err" "$WORK/Res/Save"
for e in "$RES"/*; do
  n="$(basename "$e")"
  case "$n" in Log|Save) ;; startup.ini|version.ini) cp "$e" "$WORK/Res/$n" ;; *) ln -s "$e" "$WORK/Res/$n" ;; esac
done
printf '[Startup]\nWidth=1024\nHeight=768\nColor=1\n' > "$WORK/Res/startup.ini"

DISP=":$(( (RANDOM % 400) + 100 ))"
Xvfb "$DISP" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & XPID=$!
for _ in $(seq 50); do xdpyinfo -display "$DISP" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$DISP" SDL_AUDIODRIVER=dummy
"$GAME" --root "$WORK" --record "$WORK/rec.txt" --seed 7 & GPID=$!

WID=""
for _ in $(seq 100); do WID="$(xdotool search --name 'Kelvarin ver1.00' 2>/dev/null | head -1 || true)"; [ -n "$WID" ] && break; sleep 0.1; done
[ -n "$WID" ] || { echo "no window titled 'Kelvarin ver1.00' appeared"; exit 1; }
read -r W H < <(xdotool getwindowgeometry "$WID" | awk '/Geometry/ {split($2,a,"x"); print a[1], a[2]}')
[ "$W" = 1024 ] && [ "$H" = 768 ] || { echo "client area is ${W}x${H}, expected 1024x768"; exit 1; }
# The intro drops input while it plays: press Down until the game takes one.
touch "$WORK/rec.txt"
for _ in $(seq 40); do
  xdotool key --window "$WID" Down
  sleep 0.5
  grep -q '^key 40$' "$WORK/rec.txt" && break
done
sleep 0.5
import -display "$DISP" -window "$WID" "$WORK/shot.png"
# The start screen in colour, scaled by 1.28: far from a blank window.
DEV="$(convert "$WORK/shot.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)"
awk -v d="$DEV" 'BEGIN { exit !(d > 0.05) }' || { echo "the window looks blank (deviation $DEV)"; exit 1; }
# A click on the "about" option (logical 200, 420 → window 256, 537).
xdotool mousemove --window "$WID" 256 537 click 1
sleep 1
xdotool key --window "$WID" Escape  # about → start screen
sleep 0.5
xdotool key --window "$WID" Escape  # start screen: quit
for _ in $(seq 50); do kill -0 $GPID 2>/dev/null || break; sleep 0.1; done
if kill -0 $GPID 2>/dev/null; then echo "the game did not quit on Esc"; exit 1; fi
wait $GPID || { echo "the game exited with an error"; exit 1; }
grep -q '^key 40$' "$WORK/rec.txt" || { echo "Down never reached the game"; cat "$WORK/rec.txt"; exit 1; }
grep -q '^lup 256 537$' "$WORK/rec.txt" || { echo "the click never reached the game"; cat "$WORK/rec.txt"; exit 1; }
grep -q '^key 27$' "$WORK/rec.txt" || { echo "Esc never reached the game"; exit 1; }
echo "window test passed"
