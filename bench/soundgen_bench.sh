#!/usr/bin/env bash
# How long making every sound takes: the generator into a fresh folder,
# RUNS times, on THREADS threads (the build uses two).
#   bench/soundgen_bench.sh BUILD_DIR [RUNS] [THREADS]
set -euo pipefail
BUILD="$1"; RUNS="${2:-3}"; THREADS="${3:-2}"
SRC="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
for i in $(seq "$RUNS"); do
  rm -rf "$OUT/Res"
  start=$(date +%s.%N)
  "$BUILD/kelvarin_soundgen" "$OUT/Res" --music "$SRC/tools/content/music" --threads "$THREADS" --quiet
  end=$(date +%s.%N)
  echo "run $i: $(echo "$end - $start" | bc) s on $THREADS threads, $(du -sk "$OUT/Res" | cut -f1) kB"
done
