#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (through sudo when not root) with what building and
# playing need, builds the game and the robot player (no tests, fuzzers or benchmarks) and
# starts the game from its program folder. Arguments go to the game:
#     bash scripts/play.sh /N:Taro
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build gui sound
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOMAKL_TESTS=OFF \
    -DVOMAKL_BENCH=OFF -DVOMAKL_FUZZ=OFF
# Everything that is left: the game, the robot and the data files of the program folder.
cmake --build build
exec build/program/vomakl "$@"
