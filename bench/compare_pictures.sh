#!/usr/bin/env bash
# Compares what SDL's software renderer (with the engine's software fast path) and GL draw of
# the same moment: the settled title and the arena mid-fight, in a 1280x720 window
# under a virtual display. Both are softened by a blur of BLUR (0x2 unless set) first, so the
# renderers' different resampling of edges (a pixel this way or that along text, outlines and
# the thin turning ring) does not count; then it fails when more than LIMIT (0.6 % unless set)
# of the pixels differ by more than FUZZ (8 % unless set): a missing, misplaced or recoloured
# fighter, panel or layer. Pictures and their difference maps stay in OUT. BUILD names the build
# folder (build unless set); ctest runs this as `pictures_software_gl`.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh installs it" >&2; exit 1; }
done
out=${OUT:-$(mktemp -d /tmp/corvalon3-pictures.XXXXXX)}
build=${BUILD:-build}
fuzz=${FUZZ:-8%} limit=${LIMIT:-0.006} blur=${BLUR:-0x2}
mkdir -p "$out"
export LP_NUM_THREADS=${LP_NUM_THREADS:-4} SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
# One virtual display for every picture, on a display number the server picks and reports
# itself, so that other virtual displays started meanwhile on the machine cannot take it.
mkfifo "$data/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$data/display" 2>"$data/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
read -r -t 30 number <"$data/display" || { echo "the virtual display did not start:" >&2; cat "$data/xvfb.log" >&2; exit 1; }
# The benchmarks keep their saves under the temporary folder: a fresh one for each program, so
# that both start from the same world and nothing else running meanwhile changes it.
runs=0
onDisplay() {
  runs=$((runs + 1))
  mkdir -p "$data/tmp$runs"
  DISPLAY=":$number" TMPDIR="$data/tmp$runs" "$@"
}
# One program each, so both meet the same title and the same fighters; both on the game's fixed
# clock, so the moment drawn does not depend on how busy the machine is.
for arg in 0 2; do
  CORVALON3_BENCH_PICTURES=$out onDisplay "$build/bench/bench_idle" --benchmark_filter="BM_TitleFrameWindowed/$arg/" \
    --benchmark_min_time=0.01 >/dev/null
  CORVALON3_BENCH_PICTURES=$out onDisplay "$build/bench/bench_arena" --benchmark_filter="BM_ArenaFrameWindowed/$arg/" \
    --benchmark_min_time=0.01 >/dev/null
done
failed=0
for picture in title arena; do
  a=$out/${picture}_software.png b=$out/${picture}_gl.png
  convert "$a" -blur "$blur" "$data/a.png"
  convert "$b" -blur "$blur" "$data/b.png"
  differ=$(compare -metric AE -fuzz "$fuzz" "$data/a.png" "$data/b.png" "$out/${picture}_difference.png" 2>&1 >/dev/null || true)
  total=$(identify -format '%[fx:w*h]' "$a")
  share=$(awk -v d="${differ%% *}" -v t="$total" 'BEGIN { printf "%.4f", d / t }')
  verdict=alike
  if awk -v s="$share" -v l="$limit" 'BEGIN { exit !(s > l) }'; then verdict=DIFFERENT; failed=1; fi
  echo "$picture: ${differ%% *} of $total pixels differ by more than $fuzz after a $blur blur ($share): $verdict"
done
echo "pictures in $out"
exit $failed
