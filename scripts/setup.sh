#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Tolvira and builds it.
#   scripts/setup.sh          install missing packages, configure and build (release, no tests)
#   scripts/setup.sh --test   the same for the test build (sanitizers on, with the test
#                             packages), then run every test; any other argument is refused
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/setup.sh [--test]" >&2
  exit 2
}
mode=release
case $# in
  0) ;;
  1) [[ $1 == --test ]] && mode=test || usage ;;
  *) usage ;;
esac

# What both builds need (the benchmarks are built in both), then what only the tests need.
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libjpeg62-turbo-dev
  qt6-svg-dev libwmf-dev libexpat1-dev fonts-urw-base35 libemf2svg-dev
  libbenchmark-dev libxcb1-dev fonts-liberation2
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev clang libclang-rt-14-dev clang-tidy
  xvfb xauth openbox x11-utils xdotool locales
)
[[ $mode == test ]] && PACKAGES+=("${TEST_PACKAGES[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [[ $mode == release ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVIRA_BUILD_TESTS=OFF
  cmake --build build/release
else
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVIRA_SANITIZE=ON -DTOLVIRA_WERROR=ON
  cmake --build build/test
  # The journey tests start their own virtual display with openbox (tests/journeys); the rest
  # run offscreen.
  (cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
  # A short run of every fuzz target (clang's libFuzzer), in a build without the Qt front end.
  if command -v clang++ >/dev/null; then
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTOLVIRA_FUZZ=ON -DTOLVIRA_BUILD_TESTS=OFF -DTOLVIRA_BUILD_BENCH=OFF
    cmake --build build/fuzz --target tolvira_fuzz
    (cd build/fuzz && ctest --output-on-failure -j"$(nproc)")
  fi
fi
