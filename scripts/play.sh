#!/usr/bin/env bash
# Installs what is missing, builds what the game needs to start (the game, its content tools and
# the content they make; no tests or benchmarks) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh playable
exec build/corvalon3 "$@"
