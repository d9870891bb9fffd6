#!/bin/sh
# Peak resident memory of the 200-ship map scene drawn headless and, when a display is there, presented to a
# window (the renderer the client chooses, then accelerated and software forced). Each case runs in a process
# of its own, pinned to one core.
#   bench/frame/peak-memory.sh [BUILD_DIR] [CORE]
# Without a display the window case reports "no display". To measure a window on a machine without one, start
# a virtual X server first, e.g.: Xvfb :99 -screen 0 1280x800x24 & DISPLAY=:99 bench/frame/peak-memory.sh
set -eu
build=${1:-build}
core=${2:-0}
bench="$build/bench/frame/bench_frame"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first" >&2; exit 1; }
# the window cases: the client's own choice of renderer, then accelerated and software forced
for case in BM_FrameDrawing BM_FramePresentWindow/0/real_time BM_FramePresentWindow/1/real_time BM_FramePresentWindow/2/real_time; do
    taskset -c "$core" "$bench" --benchmark_filter="^$case\$" --benchmark_min_time=2 2>&1 | grep -E "^BM_|error" || true
done
