#!/usr/bin/env bash
# Runs the fuzz targets for a fixed time each, from seed corpora taken from
# the generated Res/ (and today's save). A finding stops with its input kept
# in the crash folder.
#   run_fuzz.sh FUZZ_BUILD RES SECONDS [TARGET...]   (targets: save sdt sss ini sbp glyphs chronicle fight rlm)
# Extra libFuzzer options may come in KV_FUZZ_OPTIONS (e.g. -runs=1000000).
set -euo pipefail
BUILD="$1"; RES="$2"; SECONDS_EACH="$3"; shift 3
TARGETS=("$@"); [ ${#TARGETS[@]} -gt 0 ] || TARGETS=(save sdt sss ini sbp glyphs chronicle fight rlm)
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$BUILD/fuzz-work"
mkdir -p "$WORK"

seed() {  # seed TARGET FILE...
  local dir="$WORK/seeds-$1"; shift
  mkdir -p "$dir"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$dir/"; done
}
seed save "$HERE/../unit/save/fixtures/today.ssv"
seed sdt "$RES/Hero/hero1.sdt" "$RES/City/city1.sdt" "$RES/Good/goods1.sdt" "$RES/citytowho1.sdt" "$RES/who.sdt"
seed sss "$RES/const.sss" "$RES/Hero/heroname1.sss" "$RES/goods.sss" "$RES/cityname.sss"
seed ini "$RES/startup.ini" "$RES/version.ini"
# The realm record's target makes its own records from the bytes it is given.
seed rlm
# The smallest pictures of each kind make quick seeds.
seed sbp $(find "$RES" -name '*.sbp' -size -20k | sort | head -4)
# A glyph store (the target adds the checksum): one face match, one font
# at 12 px with one 2 x 2 glyph.
mkdir -p "$WORK/seeds-glyphs"
printf 'KVGS\x01\0\0\0\x01\0\0\0\0\0\0\0\x02\0\0\0\0\0\0\0%b%b' \
  '\x01\0\0\0\x01\0\0\0a\x01\0\0\0f' \
  '\x01\0\0\0\x01\0\0\0f\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x0c\0\0\0\x01\x0a\0\0\0\x0c\0\0\0\x01\0\0\0A\0\0\0\x0f\x02\0\0\0\x02\0\0\0\0\0\0\0\0\0\0\0\x04\0\0\0\x10\x80\xff\x40' \
  > "$WORK/seeds-glyphs/store.bin"

# A chronicle of a few lines, and each battle table behind the byte that
# picks it (the tables in the order the target lists them).
mkdir -p "$WORK/seeds-chronicle" "$WORK/seeds-fight"
printf 'kelvarin chronicle 1\n190 1 \xb6\xad\xd7\xbf x\n190 12 y\n1190 3 z\n' > "$WORK/seeds-chronicle/small.chr"
i=0
for t in fightmapid fightmapstyle fightmap00 fightmap01 fightmap02 fightmap03 fightmap04 fightmap05 fightmap06 \
         fightstartpos fightcitypos fightheropos fightheroskillid fightheroskillsum skill affact; do
  { printf "\\$(printf '%03o' "$i")"; cat "$RES/Fight/$t.sdt"; } > "$WORK/seeds-fight/$t"
  i=$((i + 1))
done

status=0
for t in "${TARGETS[@]}"; do
  corpus="$WORK/corpus-$t"; crashes="$WORK/crashes-$t"
  mkdir -p "$corpus" "$crashes"
  echo "fuzz_$t: ${SECONDS_EACH}s"
  if ! KELVARIN_TEST_RES="$RES" ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$BUILD/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/" ${KV_FUZZ_OPTIONS:-} "$corpus" "$WORK/seeds-$t" > "$WORK/log-$t.txt" 2>&1; then
    echo "fuzz_$t: FINDING (input in $crashes/)"; tail -40 "$WORK/log-$t.txt"; status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$WORK/log-$t.txt" | sed "s/^/  /" || true
done
exit $status
