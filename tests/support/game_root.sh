# Sourced by the shell tests. kv_game_root DIR RES fills DIR with a game
# root of its own: Res/ links to the generated data, with private copies of
# the two settings files and empty Log/ and Save/ folders.
kv_game_root() {
  local dir="$1" res="$2" e n
  mkdir -p "$dir/Res/Log/Err" "$dir/Res/Save"
  for e in "$res"/*; do
    [ -e "$e" ] || continue
    n="$(basename "$e")"
    case "$n" in Log|Save|Cache) ;; startup.ini|version.ini) cp "$e" "$dir/Res/$n" ;; *) ln -s "$e" "$dir/Res/$n" ;; esac
  done
}

# kv_temp_game_root RES: such a root in a fresh temporary folder, named by
# ROOT and removed when the script exits.
kv_temp_game_root() {
  ROOT="$(mktemp -d)"
  trap 'rm -rf "$ROOT"' EXIT
  kv_game_root "$ROOT" "$1"
}

# kv_run_script GAME: runs the script on stdin, headless, in the game root
# ROOT; its output goes to ROOT/out.txt and is shown when the run fails,
# which ends the test.
kv_run_script() {
  "$1" --headless --root "$ROOT" --script - > "$ROOT/out.txt" 2>&1
  local rc=$?
  [ $rc = 0 ] || { echo "run failed ($rc)"; cat "$ROOT/out.txt"; exit 1; }
}
