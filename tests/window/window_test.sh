#!/usr/bin/env bash
# The real window under Xvfb: it opens, shows the start screen, and takes a
# click and keys from the X server like a player's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
WORK="$(mktemp -d)"
trap 'kill $XPID 2>/dev/null || true; kill $GPID 2>/dev/null || true; rm -rf "$WORK"' EXIT
kv_game_root "$WORK" "$RES"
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
# The menu bar sits above a client area of 1024 x 768.
BAR=$(( H - 768 ))
[ "$W" = 1024 ] && [ "$BAR" -gt 10 ] && [ "$BAR" -lt 60 ] || { echo "window is ${W}x${H}, expected 1024 x 768 below a menu bar"; exit 1; }
# The intro drops input while it plays: press Down until the game takes one.
touch "$WORK/rec.txt"
for _ in $(seq 40); do
  xdotool key --window "$WID" Down
  sleep 0.5
  grep -q '^key Down$' "$WORK/rec.txt" && break
done
sleep 0.5
import -display "$DISP" -window "$WID" "$WORK/shot.png"
# The start screen in colour, scaled by 1.28: far from a blank window.
DEV="$(convert "$WORK/shot.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)"
awk -v d="$DEV" 'BEGIN { exit !(d > 0.05) }' || { echo "the window looks blank (deviation $DEV)"; exit 1; }
# A click on the "about" option (logical 200, 420 → client 256, 537).
xdotool mousemove --window "$WID" 256 $(( 537 + BAR )) click 1
sleep 1
xdotool key --window "$WID" Escape  # about → start screen
sleep 0.5
# The options menu, its window settings, colour, the harder opponent, confirm: the settings file
# is written and the notice box says so.
xdotool mousemove --window "$WID" 72 $(( BAR / 2 )) click 1
sleep 0.5
xdotool mousemove --window "$WID" 90 $(( BAR + 20 )) click 1
sleep 0.7
import -display "$DISP" -window "$WID" "$WORK/dialog.png"
xdotool mousemove --window "$WID" 481 279 click 1   # 彩色
sleep 0.5
xdotool mousemove --window "$WID" 481 336 click 1   # 强敌
sleep 0.5
xdotool mousemove --window "$WID" 400 394 click 1   # 音乐, near the slider's left end
sleep 0.5
xdotool mousemove --window "$WID" 402 454 click 1   # 静音
sleep 0.5
xdotool mousemove --window "$WID" 493 538 click 1   # 确定
# The notice box is a window of its own: found by its title, closed by its button.
BOX=""
for _ in $(seq 50); do
  BOX="$(xwininfo -display "$DISP" -root -children | awk '/"提示"/ {print $(NF-1); exit}')"
  [ -n "$BOX" ] && break; sleep 0.1
done
[ -n "$BOX" ] || { echo "no notice box after confirming the window settings"; cat "$WORK/rec.txt"; exit 1; }
# "219x106+658+460": the button sits in the middle of its lower part.
read -r BW BH BX BY < <(echo "$BOX" | awk -F'[x+]' '{print $1, $2, $3, $4}')
sleep 0.3
xdotool mousemove $(( BX + BW / 2 )) $(( BY + BH - 26 )) click 1
for _ in $(seq 50); do xwininfo -display "$DISP" -root -children | grep -q '"提示"' || break; sleep 0.1; done
sleep 0.5
# A menu of the bar, opened by a click, takes the keyboard: Down moves in
# it and Esc closes it, and neither reaches the start screen beneath (the
# game neither quits nor moves its highlight). Sideways scrolls (buttons 6
# and 7) reach nothing either.
# The options' boxes (logical y 290..550), where a moved highlight shows.
crop() { convert "$1" -crop "1024x333+0+$(( BAR + 371 ))" +repage "$2"; }
import -display "$DISP" -window "$WID" "$WORK/before.png"
KEYS="$(grep -c '^key ' "$WORK/rec.txt")"
xdotool mousemove --window "$WID" 24 $(( BAR / 2 )) click 1
sleep 0.7
import -display "$DISP" -window "$WID" "$WORK/menu.png"
xdotool key --window "$WID" Down
sleep 0.5
xdotool key --window "$WID" Escape
sleep 0.7
xdotool mousemove --window "$WID" 500 400 click 6 click 7 2>/dev/null || true
sleep 0.7
kill -0 $GPID 2>/dev/null || { echo "Esc on an open menu reached the start screen: the game quit"; cat "$WORK/rec.txt"; exit 1; }
[ "$(grep -c '^key ' "$WORK/rec.txt")" = "$KEYS" ] || { echo "keys on an open menu reached the game"; cat "$WORK/rec.txt"; exit 1; }
grep -q '^wheel' "$WORK/rec.txt" && { echo "a sideways scroll reached the game"; cat "$WORK/rec.txt"; exit 1; }
import -display "$DISP" -window "$WID" "$WORK/after.png"
crop "$WORK/before.png" "$WORK/before-game.png"; crop "$WORK/after.png" "$WORK/after-game.png"
DIFF="$(compare -metric AE -fuzz 10% "$WORK/before-game.png" "$WORK/after-game.png" null: 2>&1 || true)"
[ "$DIFF" = 0 ] || { echo "the start screen changed under the menu ($DIFF pixels)"; exit 1; }
# The mode menu by keys alone: Down moves the highlight into it (onto one
# of its two modes) and Return picks that line.
xdotool mousemove --window "$WID" 120 $(( BAR / 2 )) click 1
sleep 0.7
xdotool key --window "$WID" Down
sleep 0.3
xdotool key --window "$WID" Return
for _ in $(seq 30); do grep -Eq '^menu 400(15|35)$' "$WORK/rec.txt" && break; sleep 0.1; done
grep -Eq '^menu 400(15|35)$' "$WORK/rec.txt" || { echo "Return on the mode menu picked none of its modes"; cat "$WORK/rec.txt"; exit 1; }
[ "$(grep -c '^key ' "$WORK/rec.txt")" = "$KEYS" ] || { echo "keys on the mode menu reached the game"; cat "$WORK/rec.txt"; exit 1; }
# With the menu closed a wheel turn reaches the game again (the notice the
# mode shows drops input while it stays: turn until one arrives).
xdotool mousemove --window "$WID" 500 400
for _ in $(seq 20); do
  xdotool click 5
  sleep 0.4
  grep -q '^wheel down$' "$WORK/rec.txt" && break
done
grep -q '^wheel down$' "$WORK/rec.txt" || { echo "a wheel turn never reached the game"; cat "$WORK/rec.txt"; exit 1; }
# start screen: quit. The game may close its window between the key's press
# and its release, which xdotool then reports as an error.
# On a loaded machine the first Esc can arrive while the notice box is still
# closing; press again (each more press on the start screen also quits).
for _ in $(seq 8); do
  xdotool key --window "$WID" Escape 2>/dev/null || true
  for _ in $(seq 30); do kill -0 $GPID 2>/dev/null || break; sleep 0.1; done
  kill -0 $GPID 2>/dev/null || break
done
if kill -0 $GPID 2>/dev/null; then echo "the game did not quit on Esc"; exit 1; fi
wait $GPID || { echo "the game exited with an error"; exit 1; }
grep -q '^key Down$' "$WORK/rec.txt" || { echo "Down never reached the game"; cat "$WORK/rec.txt"; exit 1; }
grep -q '^lup 256 537$' "$WORK/rec.txt" || { echo "the click never reached the game"; cat "$WORK/rec.txt"; exit 1; }
grep -q '^key Esc$' "$WORK/rec.txt" || { echo "Esc never reached the game"; exit 1; }
grep -q '^menu 40009$' "$WORK/rec.txt" || { echo "the menu bar's window settings never opened"; cat "$WORK/rec.txt"; exit 1; }
grep -q '^dialog color 1$' "$WORK/rec.txt" && grep -q '^dialog ok$' "$WORK/rec.txt" ||
  { echo "the dialog's answers never reached the game"; cat "$WORK/rec.txt"; exit 1; }
for kv in Screen=0 Color=1 Width=1024 Height=768 BattleAI=1 EffectVolume=80 Mute=1; do
  grep -qx "$kv" "$WORK/Res/startup.ini" || { echo "startup.ini lacks $kv"; cat "$WORK/Res/startup.ini"; exit 1; }
done
# The music slider was clicked near its left end: a low volume, not the 70 it had.
grep -Eqx 'MusicVolume=1?[0-9]' "$WORK/Res/startup.ini" ||
  { echo "the music slider was not taken"; cat "$WORK/Res/startup.ini"; exit 1; }
echo "window test passed"
