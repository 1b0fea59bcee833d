#!/usr/bin/env bash
# Builds the libFuzzer targets under tests/fuzz/ with clang, ASan and UBSan into build-fuzz/,
# then runs them.
#
#   scripts/fuzz.sh                     build only
#   scripts/fuzz.sh TARGET [SECONDS]    build, then run one target (default 600 s)
#   scripts/fuzz.sh all [SECONDS]       build, then run every target, two at a time (the machine is shared)
#
# Each target keeps its corpus in build-fuzz/corpus/TARGET (seeded from the game's own files)
# and writes any crashing input to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=$ROOT/build-fuzz
CXX=${CXX:-clang++}

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVALON3_FUZZ=ON -DCORVALON3_TESTS=OFF -DCORVALON3_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j 4 --target fuzz_targets

[ $# -eq 0 ] && exit 0

TARGETS=$(cd "$BUILD/tests/fuzz" && ls fuzz_* | grep -v '\.' || true)
SECONDS_EACH=${2:-600}
export CORVALON3_RESOURCES=$ROOT/resources
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Leaks are findings too (a decoder that leaks on a damaged file was found this way).
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

seed() {
  local target=$1 dir=$2
  case $target in
    fuzz_settings) printf '[0.8, 0.6, 0.8, true, false]' > "$dir/list.json"
                   cp tests/fixtures/save/settings_*.save "$dir/"
                   cp resources/config/*.json "$dir/" 2>/dev/null || true ;;
    fuzz_game_data_loader) cp resources/corvalon3/corvalon3_data.json "$dir/" ;;
    fuzz_translation) cp resources/translations/*.csv "$dir/"
                      for f in resources/translations/*/*.csv; do cp "$f" "$dir/$(basename "$(dirname "$f")")_$(basename "$f")"; done
                      printf '\xef\xbb\xbfkey,fr\nHELLO,Bonjour\n' > "$dir/bom.csv"
                      printf 'key,pl\nA,"never closed\nB,dobrze\nC|few,"x""y"z\n' > "$dir/quote.csv" ;;
    fuzz_animation) cp resources/animations/*.json "$dir/" 2>/dev/null || true
                    printf '{"animations":{"A":{"length":1,"tracks":[{"path":".","property":"position","keys":[{"time":0,"value":[1,2]}]}]}}}' > "$dir/one.json" ;;
    fuzz_name_list) cp resources/names/*.txt "$dir/" ;;
    fuzz_pose_table) cp resources/animations/gladiator_poses.json "$dir/" ;;
    fuzz_shop_stock) printf '{"1":{"0":{"ID":10104,"itemCurrentQty":1,"itemRarity":"rare","itemPrefix":3}},"8":{"0":{"ID":11003,"itemCurrentQty":4},"inventory":"x"}}' > "$dir/shops.json" ;;
    fuzz_record_loader) printf '{"gladiatorData":{"characterName":"A","characterLevel":3},"skillsData":{},"inventoryData":{}}' > "$dir/save.json"
                        cp tests/fixtures/save/save_*.json "$dir/" ;;
    fuzz_save_file) printf '\x03{"gladiatorData":{"characterName":"A","characterLevel":3},"skillsData":{},"inventoryData":{}}' > "$dir/save.json"
                    for f in tests/fixtures/save/save_*.json; do { printf '\x03'; cat "$f"; } > "$dir/$(basename "$f")"; done ;;
    fuzz_typed_text) printf 'Maximus' > "$dir/name.txt"; printf 'Max\xe2\x80\xaeimus' > "$dir/rtl.txt"
                     printf '\xc3\x89p\xc3\xa9e \xf0\x9f\x94\xa5' > "$dir/emoji.txt" ;;
    fuzz_sound_stream) find build/generated/sounds/ui build/generated/sounds/flourishes -name '*.ogg' \
                         -exec cp {} "$dir/" \; 2>/dev/null || true
                       cp tests/fixtures/sounds/*.ogg "$dir/" ;;
    fuzz_jump_direction) printf '(0.5,-0.8)' > "$dir/jump.txt"; printf '(-0.99,-0.8)' > "$dir/back.txt" ;;
    fuzz_picture) for f in build/generated/graphics/ui/icons/icon_exit.png build/generated/graphics/ui/misc/*.png \
                     build/generated/graphics/backgrounds/arenas/bone_pit/*.jpg; do
                    [ -f "$f" ] && [ "$(stat -c %s "$f")" -lt 65536 ] && cp "$f" "$dir/"
                  done; true ;;
    fuzz_sound_effect) find build/generated/sounds/ui -name '*.ogg' -size -64k -exec cp {} "$dir/" \; 2>/dev/null || true
                       cp tests/fixtures/sounds/*.ogg "$dir/"
                       # A mono 22 kHz WAV with 64 frames: the WAV reader and the rate conversion.
                       { printf 'RIFF\xa4\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00'
                         printf '\x44\xac\x00\x00\x02\x00\x10\x00data\x80\x00\x00\x00'; head -c 128 /dev/zero; } > "$dir/tiny.wav" ;;
    fuzz_server_message)
      local g='{"characterName":"Cassia","uniqueID":"r7","powerScore":12.5,"characterLevel":3,"speciesName":"HUMAN","characterClassName":"WARRIOR"}'
      printf '{"type":"authresult","data":{"result":"authsuccess"}}' > "$dir/auth.json"
      printf '{"type":"recgladiatorsinroom","data":{"gArray":[%s]}}' "$g" > "$dir/room.json"
      printf '{"type":"newroomeventjoin","data":{"gObject":%s}}' "$g" > "$dir/join.json"
      printf '{"type":"newroomeventleave","data":{"gObject":{"uniqueID":"r7"}}}' > "$dir/leave.json"
      printf '{"type":"newchatmessage","data":{"text":"[b]hail[/b]","sender":"r7","senderName":"Cassia"}}' > "$dir/chat.json"
      printf '{"type":"gotroompopulations","data":{"populationArray":[2,0,1],"totalgamesplayed":40,"playersonline":3}}' > "$dir/pop.json"
      printf '{"type":"gotleaderboarddata","data":{"leaderboardarray":[{"gladiatorName":"A","characterLevel":4,"fightRecord":"3 - 1","powerScore":9,"speciesName":"HUMAN","characterClassName":"BARD","elo":1200}]}}' > "$dir/board.json"
      printf '{"type":"banned","data":{}}' > "$dir/ban.json"
      printf '{"type":"challengecancelled","data":{}}' > "$dir/cancelled.json" ;;
    fuzz_duel_message)
      local g='{"characterName":"Cassia","uniqueID":"r7","powerScore":12.5,"characterLevel":3,"speciesName":"HUMAN","characterClassName":"WARRIOR"}'
      local r='{"diceRoll":40,"diceRoll2":7,"primaryAction":3,"secondaryAction":8}'
      local s='{"challenger":{"characterName":"Cassia","uniqueID":"r7"},"challengee":{}}'
      local e='{"challenger":{},"challengee":{}}'
      printf '{"type":"newchallenge","data":{"challengerobj":%s,"arenaNumber":1}}' "$g" > "$dir/challenge.json"
      printf '{"type":"challengeans","data":{"accepted":false}}' > "$dir/declined.json"
      printf '{"type":"challengeans","data":{"accepted":true,"arenacode":1,"challenger":"r7","gladiatordatas":%s,"gladiatortalents":%s,"gladiatorskills":%s,"gladiatorinventories":%s}}' "$s" "$e" "$e" "$e" > "$dir/accepted.json"
      printf '{"type":"challengecancelled","data":{}}' > "$dir/cancelled.json"
      printf '{"type":"doweatherreceived","data":{"num1":40,"num2":71,"num3":100}}' > "$dir/weather.json"
      printf '{"type":"opponentreadypressed","data":{}}' > "$dir/ready.json"
      printf '{"type":"allready","data":{"dicerolls":{"mydiceroll":12,"enemydiceroll":12,"advantage":true},"newwinandlossdata":{"fightsWon":3,"fightsLost":1},"commondiceroll":37.0,"hglad":%s,"eglad":%s}}' "$r" "$r" > "$dir/allready.json"
      printf '{"type":"dosyncturnsfromserver","data":{"commondiceroll":99,"hglad":%s,"eglad":%s}}' "$r" "$r" > "$dir/sync.json"
      printf '{"type":"domultiplayerturn","data":{"skillid":104,"params":["(0.5, -0.8)",1500]}}' > "$dir/jump.json"
      printf '{"type":"hecklereceived","data":{"username":"r7","hecklenum":2}}' > "$dir/heckle.json"
      printf '{"type":"spareorkillreceived","data":{"spare":true,"winnerRecord":{"fightsWon":4,"fightsLost":1},"loserRecord":{"fightsWon":0,"fightsLost":9}}}' > "$dir/verdict.json"
      printf '{"type":"opponenthasleft","data":{"newwinandlossdata":{"fightsWon":4,"fightsLost":1}}}' > "$dir/left.json" ;;
    fuzz_store_file) printf '{"accountId":1234567890123,"achievements":["ACH_ADVENTURER","ACH_ANTARES","ACH_COMPLETE_GAME_300_DAYS"]}' > "$dir/store.json" ;;
    fuzz_run_options) printf -- '--headless\0--frames\0120\0--screenshot\0out.png' > "$dir/shot.txt"
                      printf -- '--seed=42\0--version' > "$dir/seed.txt" ;;
    fuzz_websocket_url) for key in localServerAddress liveServerAddress testServerAddress; do
                          sed -n "s/.*\"$key\": *\"\([^\"]*\)\".*/\1/p" resources/config/build_settings.json > "$dir/$key.txt"
                        done ;;
  esac
}

run() {
  local target=$1
  local corpus=$BUILD/corpus/$target
  mkdir -p "$corpus" "$BUILD/findings"
  [ -n "$(ls -A "$corpus")" ] || seed "$target" "$corpus"
  "$BUILD/tests/fuzz/$target" -max_total_time="$SECONDS_EACH" -rss_limit_mb=3072 -max_len=1048576 \
    -timeout=10 -artifact_prefix="$BUILD/findings/$target-" -print_final_stats=1 "$corpus" \
    > "$BUILD/$target.log" 2>&1 || true
  echo "$target: $(grep -aE 'stat::number_of_executed_units' "$BUILD/$target.log" | awk '{print $2}') inputs in $SECONDS_EACH s; $(grep -acE '^==[0-9]+==ERROR|runtime error|deadly signal' "$BUILD/$target.log") findings"
}

if [ "$1" = all ]; then
  printf '%s\n' $TARGETS | xargs -P 2 -I{} bash -c "$(declare -f run seed); BUILD=$BUILD SECONDS_EACH=$SECONDS_EACH run {}"
else
  run "$1"
fi
