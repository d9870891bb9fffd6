#!/usr/bin/env bash
# Builds fuzz_frame with clang, AddressSanitizer and UndefinedBehaviorSanitizer in its own build folder and
# runs it for a bounded time (seconds, default 60). Exits non-zero on any crash or sanitizer report; the
# failing input is kept in the build folder under fuzz-artifacts/.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TDR_FUZZ_BUILD_DIR:-$root/build-fuzz}"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTDR_BUILD_FUZZ=ON -DTDR_SANITIZE=ON -DTDR_BUILD_TESTS=OFF -DTDR_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_frame

# new inputs go to a scratch corpus; the seeds in the repository stay as they are
work="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
mkdir -p "$work" "$artifacts"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
"$build/fuzz/fuzz_frame" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=131072 \
  -artifact_prefix="$artifacts/" "$work" "$root/fuzz/corpus"
