#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays there as a player who may
# not write into it: the launcher starts the game, which reads its data from
# the prefix and keeps its settings, saves and logs in the player's data
# folder (the default settings copied there on the first run).
#   install.sh BUILD_DIR
set -uo pipefail
BUILD="$1"
PREFIX="$(mktemp -d)"; PLAYER="$(mktemp -d)"
trap 'chmod -R u+w "$PREFIX" 2>/dev/null; rm -rf "$PREFIX" "$PLAYER"' EXIT
fail() { echo "install: $*"; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null || fail "cmake --install failed"
for f in bin/kelvarin libexec/kelvarin/kelvarin libexec/kelvarin/crashpost share/kelvarin/Res/startup.ini \
         share/kelvarin/Res/map.sbp share/applications/kelvarin.desktop; do
  [ -e "$PREFIX/$f" ] || fail "missing $f"
done
if [ -e "$BUILD/Res/kelvarin.png" ]; then
  [ -e "$PREFIX/share/icons/hicolor/256x256/apps/kelvarin.png" ] || fail "missing the icon"
fi
grep -q '^Exec=kelvarin$' "$PREFIX/share/applications/kelvarin.desktop" || fail "desktop entry without Exec"
grep -q '^Icon=kelvarin$' "$PREFIX/share/applications/kelvarin.desktop" || fail "desktop entry without Icon"
[ -z "$(ls -A "$PREFIX/share/kelvarin/Res/Save")" ] || fail "the build's saves were installed"

# New game, save it in the first slot, take a screenshot.
printf 'seed 7\nkey Down\nkey Return 3\nkey Esc\nkey Down\nkey Return\nkey Return\nkey F12\n' > "$PLAYER/play.txt"
chmod 755 "$PREFIX"; chmod 777 "$PLAYER"; chmod 644 "$PLAYER/play.txt"
if [ "$(id -u)" -eq 0 ]; then
  AS=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod -R a-w "$PREFIX"; AS=()
fi
"${AS[@]}" env HOME="$PLAYER" XDG_DATA_HOME="$PLAYER/data" "$PREFIX/bin/kelvarin" --headless --script "$PLAYER/play.txt" \
  || fail "the installed game did not run"
DATA="$PLAYER/data/kelvarin/Res"
cmp -s "$DATA/startup.ini" "$PREFIX/share/kelvarin/Res/startup.ini" || fail "the default settings were not copied"
[ -s "$DATA/Save/save0.ssv" ] || fail "the save did not reach the player's folder"
ls "$DATA/Shots/"*.png >/dev/null 2>&1 || fail "the screenshot did not reach the player's folder"
[ -z "$(ls -A "$PREFIX/share/kelvarin/Res/Save")" ] || fail "the game wrote into the prefix"
echo "install: ok"
