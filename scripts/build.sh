#!/usr/bin/env bash
# Installs what is missing, configures build/ (Release) and builds the given targets, or
# everything (the game, its tests and benchmarks) when none are given.
# CORVALON3_JOBS sets how many compile jobs run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/setup.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build --parallel "${CORVALON3_JOBS:-$(nproc)}" "${targets[@]}"
