#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
#
#   scripts/test.sh              the Release build in build/, every test
#   scripts/test.sh --sanitize   the same tests built with ASan and UBSan in build-sanitize/
#                                (slower; run it before landing changes to the engine or saves)
#
# Further arguments go to ctest (-R REGEX runs some tests). The screenshot tests check what they
# draw on every run; with CORVALON3_SCREENSHOT_DIR=FOLDER they also save their pictures there,
# to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
if [ "${1:-}" = --sanitize ]; then
  shift
  dir=build-sanitize
  export CORVALON3_SANITIZE=1
  # Leaks in the system's graphics and font libraries are theirs, not ours.
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/sanitize.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
scripts/build.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure --parallel "${CORVALON3_JOBS:-$(nproc)}" "$@"
