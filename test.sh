#!/usr/bin/env bash
# Builds everything that is missing and runs the whole test suite: the
# normal build's tests (unit, content checks, end-to-end scripts, the real
# window under Xvfb), then the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets of the file readers for a
# short fixed time each.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
kv_install "${KV_PACKAGES[@]}" "${KV_TEST_PACKAGES[@]}"

kv_build "$KV_BUILD"
(cd "$KV_BUILD" && ctest --output-on-failure -j "$KV_JOBS" --timeout 600)

# The sanitizer build shares the normal build's pictures. The window tests
# need the normal build, and the thousand-year soak runs there only: under
# the sanitizers it would take the better part of an hour.
ASAN_BUILD="${KV_ASAN_BUILD:-$KV_ROOT/build-asan}"
KV_BUILD_TYPE=Debug kv_build "$ASAN_BUILD" -DKELVARIN_SANITIZE=ON -DKELVARIN_ASSETS=OFF
(cd "$ASAN_BUILD" && KELVARIN_TEST_RES="$KV_BUILD/Res" \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$KV_ROOT/tests/lsan.supp:print_suppressions=0" \
  ctest --output-on-failure -j "$KV_JOBS" --timeout 900 -LE "window|soak")

# The file readers under libFuzzer and the sanitizers, a short fixed time
# each (KV_FUZZ_SECONDS); the seeds come from the normal build's Res/.
FUZZ_BUILD="${KV_FUZZ_BUILD:-$KV_ROOT/build-fuzz}"
CC=clang CXX=clang++ kv_build "$FUZZ_BUILD" -DKELVARIN_FUZZ=ON
"$KV_ROOT/tests/fuzz/run_fuzz.sh" "$FUZZ_BUILD" "$KV_BUILD/Res" "${KV_FUZZ_SECONDS:-20}"
echo "kelvarin: all tests passed"
