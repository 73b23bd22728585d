#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (through sudo when not root), builds VomakL and starts
# the game from its program folder. Arguments go to the game: bash scripts/play.sh /N:Taro
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
exec build/program/vomakl "$@"
