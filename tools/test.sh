#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build, then (in CI or with --all) a
# second pass under AddressSanitizer + UndefinedBehaviorSanitizer and a bounded fuzzing run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
jobs="$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$root/tools/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" --timeout 300

if [ "${CI:-}" = "true" ] || [ "${1:-}" = "--all" ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  "$root/tools/build.sh" "$root/build-asan" -DTDR_SANITIZE=ON -DTDR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 600
  if [ -x "$root/fuzz/run.sh" ]; then
    env -u ASAN_OPTIONS "$root/fuzz/run.sh" 60
  fi
fi
