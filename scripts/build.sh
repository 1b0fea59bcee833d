#!/usr/bin/env bash
# Installs what is missing, configures build/ (Release) and builds the given targets, or
# everything (the game, its tests and benchmarks) when none are given.
# CORVALON3_JOBS sets how many compile jobs run at once (default: one per core).
# CORVALON3_SANITIZE=1 builds with ASan and UBSan into build-sanitize/ instead; with CI=true
# (as CI sets it) warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/setup.sh"
dir=build
options=(-DCMAKE_BUILD_TYPE=Release -DCORVALON3_SANITIZE=OFF)
if [ "${CORVALON3_SANITIZE:-0}" = 1 ]; then
  dir=build-sanitize
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALON3_SANITIZE=ON -DCORVALON3_BENCH=OFF)
fi
if [ "${CI:-}" = true ]; then options+=(-DCORVALON3_WERROR=ON); fi
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" --parallel "${CORVALON3_JOBS:-$(nproc)}" "${targets[@]}"
