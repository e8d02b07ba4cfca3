#!/usr/bin/env bash
# The start of the game, the whole process, beside its floor; the two are
# run in turn, game then floor, so that a change in the machine's speed
# falls on both.
#   bench/start_bench.sh BUILD [RUNS]
#       headless start to the campaign map, beside a program that only
#       starts SDL (build/sdl_floor --events)
#   bench/start_bench.sh --window BUILD [RUNS]      (needs a display:
#                                                    xvfb-run -a bench/...)
#       window start to the game's first picture on screen, then quit
#       (--quit-after-first-frame), beside a program that opens a window of
#       the same size, shows one frame the same way and quits (build/sdl_floor)
# The game runs in a private game root; one start before the timed ones
# fills its glyph store (the glyphs and the menu bar's font atlas), as any
# start after the first finds it. With KV_COLD=1 every run starts without
# one (the first start on a machine).
# Prints the median wall time of each and the median of the run-by-run
# ratios.
set -euo pipefail
WINDOW=""
if [ "${1:-}" = "--window" ]; then WINDOW=1; shift; fi
BUILD="$(cd "$1" && pwd)"; RUNS="${2:-40}"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/game_root.sh"
kv_temp_game_root "$BUILD/Res"
if [ -n "$WINDOW" ]; then
  [ -n "${DISPLAY:-}" ] || { echo "no display: run it under xvfb-run -a"; exit 1; }
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  GAME=("$BUILD/kelvarin" --root "$ROOT" --seed 7 --quit-after-first-frame)
  FLOOR=("$BUILD/sdl_floor")
  WHAT="window start to the first frame"
  FLOOR_WHAT="one-frame SDL window"
else
  printf 'key Down\nkey Return 3\n' > "$ROOT/start.txt"
  GAME=("$BUILD/kelvarin" --headless --root "$ROOT" --seed 7 --script "$ROOT/start.txt")
  FLOOR=("$BUILD/sdl_floor" --events)
  WHAT="headless start to the campaign map"
  FLOOR_WHAT="SDL only"
fi
if [ -n "${KV_COLD:-}" ]; then
  GAME=(sh -c 'rm -rf "$0/Res/Cache"; exec "$@"' "$ROOT" "${GAME[@]}")
fi
"${GAME[@]}" > /dev/null 2>&1
[ -n "${KV_COLD:-}" ] || [ -s "$ROOT/Res/Cache/glyphs.bin" ] || { echo "no glyph store after the first start"; exit 1; }

us() {  # COMMAND...: the wall time of one run, in microseconds
  local s e
  s=$(date +%s%N); "$@" > /dev/null 2>&1; e=$(date +%s%N)
  echo $(((e - s) / 1000))
}
game=() floor=()
for ((i = 0; i < RUNS; i++)); do
  game+=("$(us "${GAME[@]}")")
  floor+=("$(us "${FLOOR[@]}")")
done
paste <(printf '%s\n' "${game[@]}") <(printf '%s\n' "${floor[@]}") | awk -v what="$WHAT" -v fw="$FLOOR_WHAT" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { g[NR] = $1; f[NR] = $2; r[NR] = $1 / $2 }
  END { printf "%s: %.1f ms (median of %d); %s: %.1f ms; ratio run by run: %.2f\n",
               what, median(g, NR) / 1000, NR, fw, median(f, NR) / 1000, median(r, NR) }'
