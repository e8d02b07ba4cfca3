#!/usr/bin/env bash
# Headless start to the campaign map, the whole process, beside a program
# that only starts SDL (build/sdl_floor), the two run in turn in one call.
#   bench/start_bench.sh BUILD [RUNS]          (BUILD: the build folder)
# The game runs in a private game root; one start before the timed ones
# fills its glyph store, as any start after the first finds it. With
# KV_COLD=1 every run starts without one (the first start on a machine).
# farm-bench, where there is one, does the timing; otherwise a loop here
# prints the medians.
set -euo pipefail
BUILD="$(cd "$1" && pwd)"; RUNS="${2:-40}"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/game_root.sh"
kv_temp_game_root "$BUILD/Res"
printf 'key Down\nkey Return 3\n' > "$ROOT/start.txt"
GAME=("$BUILD/kelvarin" --headless --root "$ROOT" --seed 7 --script "$ROOT/start.txt")
if [ -n "${KV_COLD:-}" ]; then
  GAME=(sh -c 'rm -rf "$0/Res/Cache"; exec "$@"' "$ROOT" "${GAME[@]}")
fi
"${GAME[@]}"
[ -n "${KV_COLD:-}" ] || [ -s "$ROOT/Res/Cache/glyphs.bin" ] || { echo "no glyph store after the first start"; exit 1; }

if command -v farm-bench > /dev/null; then
  exec farm-bench -n "$RUNS" --vs "$BUILD/sdl_floor" -- "${GAME[@]}"
fi
median_ms() {  # COMMAND...: the median wall time of RUNS runs, in ms
  local t=() i s e
  for ((i = 0; i < RUNS; i++)); do
    s=$(date +%s%N); "$@" > /dev/null 2>&1; e=$(date +%s%N)
    t+=($(((e - s) / 1000)))
  done
  printf '%s\n' "${t[@]}" | sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}'
}
game=$(median_ms "${GAME[@]}")
floor=$(median_ms "$BUILD/sdl_floor")
echo "headless start to the campaign map: $game ms (median of $RUNS); SDL only: $floor ms"
