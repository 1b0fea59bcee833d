#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
set -euo pipefail

# Each line says what uses it. libgmock-dev carries GoogleTest's CMake package, which the
# tests' build reads; python3 runs the data generators' check (scripts/check_generated.sh).
PACKAGES=(
  build-essential cmake ninja-build pkg-config python3                  # the build
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev       # engine: window, pictures, sound, text
  nlohmann-json3-dev libsodium-dev libboost-dev libbox2d-dev libicu-dev # engine: data, saves, network, physics, text
  libvorbis-dev                                                          # engine: music streams
  libssl-dev                                                             # engine: wss:// (TLS)
  libcairo2-dev                                                          # tools/picgen
  fonts-dejavu-core                                                      # engine: the game's font
  espeak-ng fluidsynth fluid-soundfont-gm vorbis-tools                   # tools/soundgen
  libgtest-dev libgmock-dev libbenchmark-dev                             # tests and benchmarks
  xvfb xauth libgl1-mesa-dri                                            # bench/windowed.sh: a window without a display
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
