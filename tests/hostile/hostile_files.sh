#!/usr/bin/env bash
# Whole runs against hostile files: each case must end normally (no crash,
# no hang) with a clear message, and lose nothing.
#   hostile_files.sh GAME RES
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_root.sh"
GAME="$1"; RES="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; [ -f "$WORK/out.txt" ] && cat "$WORK/out.txt"; exit 1; }

fresh_root() {  # a private root whose Res/ links to the generated data
  ROOT="$WORK/root$1"
  kv_game_root "$ROOT" "$RES"
}
run() {  # run ROOT_ARG < script; the game must end with code 0 within 60 s
  timeout 60 "$GAME" --headless --root "$1" --script - > "$WORK/out.txt" 2>&1
  local rc=$?
  [ $rc = 0 ] || fail "exit code $rc"
}

# A deleted city table: the period is refused with the file named, and the
# game stays on the period screen.
fresh_root 1
rm "$ROOT/Res/City"; mkdir "$ROOT/Res/City"
for f in "$RES"/City/*; do [ "$(basename "$f")" = city1.sdt ] || ln -s "$f" "$ROOT/Res/City/"; done
run "$ROOT" <<'S'
key Down
key Return
key Return
expect /game/mode == 1
expect /newGame/inWho == 0
S
grep -q "Res/City/city1.sdt" "$WORK/out.txt" || fail "the message does not name the file"

# One flipped byte in the window title: the byte that is no text is left
# out of the window's title, and the state dump still writes.
fresh_root 2
printf '[Startup]\nVersion=130818100\nTitle=Kel\xffvarin\n' > "$ROOT/Res/version.ini"
run "$ROOT" <<S
dump $ROOT/state.json
S
grep -q '"title": *"Kelvarin ver1.00"' "$ROOT/state.json" || fail "the title is not mended: $(grep title "$ROOT/state.json")"

# Settings and save slots that are FIFOs, a device or a huge file: the game
# starts, lists the slots and refuses them.
fresh_root 3
rm "$ROOT/Res/startup.ini"; mkfifo "$ROOT/Res/startup.ini"
mkfifo "$ROOT/Res/Save/save0.ssv"
ln -s /dev/zero "$ROOT/Res/Save/save1.ssv"
truncate -s 1G "$ROOT/Res/Save/save2.ssv"
run "$ROOT" <<'S'
key Down
key Down
key Return
expect /game/mode == 2
key Return
expect /game/mode == 2
key Up
key Return
expect /game/mode == 2
S

# A relative --root keeps the saves: saved in one run, loaded in the next.
fresh_root 4
(cd "$WORK" && run root4 <<'S'
seed 3
menu 40024
key Down
key Return 3
expect /game/mode == 1
tick 41
S
) || exit 1
[ -s "$ROOT/Res/Save/save0.ssv" ] || fail "the real-time save is not under the relative root"
(cd "$WORK" && run ./root4/ <<'S'
key Down
key Down
key Return
key Return
expect /game/mode == 3
expect /campaign/year == 190
S
) || exit 1
# A picture that is a FIFO, and a glyph store that is a FIFO: the intro
# goes on without the picture, the store is built anew beside it.
fresh_root 5
rm "$ROOT/Res/05_c.sbp"; mkfifo "$ROOT/Res/05_c.sbp"
mkdir -p "$ROOT/Res/Cache"; mkfifo "$ROOT/Res/Cache/glyphs.bin"
run "$ROOT" <<'S'
key Down
key Return 3
expect /game/mode == 1
S
[ -f "$ROOT/Res/Cache/glyphs.bin" ] || fail "the glyph store was not written in place of the FIFO"
# A glyph store that is a folder: the game starts all the same.
fresh_root 6
mkdir -p "$ROOT/Res/Cache/glyphs.bin"
run "$ROOT" <<'S'
key Down
key Return 3
expect /game/mode == 1
S
# A damaged battle table (a move cost out of range) and one that is a FIFO:
# no campaign starts, the message names the file and its line, and the game
# stays on the period screen.
for damage in range fifo; do
  fresh_root 7$damage
  rm "$ROOT/Res/Fight"; mkdir "$ROOT/Res/Fight"
  for f in "$RES"/Fight/*; do [ "$(basename "$f")" = affact.sdt ] || ln -s "$f" "$ROOT/Res/Fight/"; done
  if [ $damage = range ]; then
    sed '17s/^1 /-5 /' "$RES/Fight/affact.sdt" > "$ROOT/Res/Fight/affact.sdt"
  else
    mkfifo "$ROOT/Res/Fight/affact.sdt"
  fi
  run "$ROOT" <<'S'
key Down
key Return
key Return
expect /game/mode == 1
expect /newGame/inWho == 0
S
  want="Res/Fight/affact.sdt 第17行"; [ $damage = fifo ] && want="Res/Fight/affact.sdt：不是普通文件"
  grep -q "$want" "$WORK/out.txt" || fail "the $damage message does not name the file and line"
done
echo "hostile files: all cases held"
