// The one main of bench_frame; every other file here only declares benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
