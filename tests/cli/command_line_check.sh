#!/usr/bin/env bash
# What the game's command line answers: --help and --version print and exit 0, an unknown flag
# exits 2, and a windowed start where no display can be reached says why and exits non-zero
# instead of hanging. Usage: command_line_check.sh path/to/corvalon3
set -u
game="$1"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect_code() {  # what expected actual
  [ "$3" -eq "$2" ] || fail "$1 exited $3, expected $2"
}
mentions() {  # what text needle
  grep -qF -- "$3" <<<"$2" || fail "$1 does not mention '$3'"
}

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export CORVALON3_DATA_DIR="$data"

out=$("$game" --help 2>&1); code=$?
expect_code "--help" 0 "$code"
for needle in --headless --frames --seed --screenshot --editor --print-equipment --help --version CORVALON3_DATA_DIR; do
  mentions "--help" "$out" "$needle"
done

out=$("$game" -h 2>&1); code=$?
expect_code "-h" 0 "$code"

out=$("$game" --version 2>&1); code=$?
expect_code "--version" 0 "$code"
grep -qE '^Corvalon 3 [0-9]' <<<"$out" || fail "--version printed '$out'"

out=$("$game" --no-such-flag 2>&1); code=$?
expect_code "an unknown flag" 2 "$code"
mentions "an unknown flag" "$out" "--help"

# No display: SDL would fall back to its invisible driver and the game ran unseen until killed.
# The timeout catches that hang.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
      timeout 60 "$game" --frames 5 2>&1); code=$?
[ "$code" -ne 0 ] || fail "a start with no display exited 0"
[ "$code" -ne 124 ] || fail "a start with no display was still running after 60 s"
mentions "a start with no display" "$out" "No window could be opened"
mentions "a start with no display" "$out" "--headless"

out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 "$game" --headless --frames 3 2>&1); code=$?
expect_code "a headless run" 0 "$code"

if [ "$failures" -ne 0 ]; then
  echo "$failures command-line check(s) failed"
  exit 1
fi
echo "command line: all checks passed"
