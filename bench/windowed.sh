#!/usr/bin/env bash
# The benchmarks that need a window, run under a virtual display: the arena frame on SDL's
# software renderer and on GL (on a machine without a GPU, Mesa's llvmpipe), and the processor
# share of the idle title and arena. LP_NUM_THREADS fixes llvmpipe's threads (4 unless set), so
# that runs compare. Extra arguments go to both programs (--benchmark_repetitions=5 ...).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing: scripts/setup.sh installs it" >&2
  exit 1
fi
export LP_NUM_THREADS=${LP_NUM_THREADS:-4} SDL_AUDIODRIVER=dummy
onDisplay() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }
onDisplay build/bench/bench_arena --benchmark_filter=Windowed "$@"
onDisplay build/bench/bench_idle "$@"
