#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds VomakL and runs the whole test suite:
# a build with warnings as errors (with the benchmarks, which report and assert nothing),
# the same suite under the address and undefined-behaviour sanitizers, the fuzz targets
# under libFuzzer, and the Debian package built and checked.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
root=$(pwd)

# A private runtime folder and sound server, so the tests never touch a desktop session.
runtime=$(mktemp -d /tmp/vomakl-ci.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
cleanup() {
    jobs -p | xargs -r kill 2>/dev/null || true
    pulseaudio --kill >/dev/null 2>&1 || true
    rm -rf "$runtime"
}
trap cleanup EXIT
# The tests on the real sound path (label audio) fail, not skip, when this server is missing.
export VOMAKL_SOUND_SERVER=required
if command -v pulseaudio >/dev/null; then
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
        --load="module-null-sink sink_name=test" --load=module-native-protocol-unix \
        >/dev/null 2>&1 || echo "note: no sound server could be started"
fi

echo "== build (warnings as errors)"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOMAKL_WERROR=ON \
    -DVOMAKL_TEST_LINE_TABLES=ON -DVOMAKL_QUICK_TESTS=ON
cmake --build build/ci -j"$jobs"
ctest --test-dir build/ci --output-on-failure -j"$jobs" -LE bench

# ---- The SMB share stage --------------------------------------------------------------
# The game on a real SMB share: its own smbd on a loopback address, the share mounted
# through the FUSE SMB client, robot pairs, a window and killed settings writers on it.
# Where Samba or FUSE cannot run it says so and skips; it stops what it started.
echo "== tests on an SMB share"
bash tests/smb/share.sh build/ci
# ---- end of the SMB share stage -------------------------------------------------------

# The benchmarks only have to run and report here (figures for notes are taken on a quiet
# machine), so the sanitizer and the fuzz trees build beside them instead of after them. The
# two builds also fill each other's slow tail (the links). The tests of each tree run one
# stage after the other, as the timed sound tests want the machine to themselves.
echo "== benchmarks, beside build (sanitizers) and build (libFuzzer)"
# Line tables are all a sanitizer report needs to name files and lines.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DVOMAKL_SANITIZE=ON -DVOMAKL_BENCH=OFF -DVOMAKL_TEST_LINE_TABLES=ON -DVOMAKL_QUICK_TESTS=ON
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVOMAKL_SANITIZE=ON -DVOMAKL_FUZZ=ON -DVOMAKL_GUI=OFF -DVOMAKL_TESTS=OFF -DVOMAKL_BENCH=OFF
cmake --build build/asan -j"$jobs" > build/asan-build.log 2>&1 &
asan_build=$!
cmake --build build/fuzz -j"$jobs" > build/fuzz-build.log 2>&1 &
fuzz_build=$!
status=0
ctest --test-dir build/ci --output-on-failure -L bench || status=1
wait "$asan_build" || { cat build/asan-build.log; status=1; }
wait "$fuzz_build" || { cat build/fuzz-build.log; status=1; }
[ "$status" -eq 0 ] || exit 1
echo "== builds (sanitizers) and (libFuzzer) done"

echo "== tests (sanitizers)"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j"$jobs" -LE 'fuzz|perf'

# Each target fuzzes for a fixed time on one core: side by side they take that time once.
echo "== fuzz (libFuzzer)"
ctest --test-dir build/fuzz --output-on-failure -j"$jobs" -L fuzz

# ---- The Debian package -------------------------------------------------------------------
# Built once more from a copy of the tree (dpkg-buildpackage writes the package beside the tree
# it builds), without the tests and benchmarks, then checked as a player's machine gets it:
# lintian, the validators, and the unpacked game and robots run (tests/package/).
echo "== Debian package"
rm -rf build/package
mkdir -p build/package/src
tar --exclude=./build --exclude=./.git --exclude='./obj-*' -cf - . | tar -xf - -C build/package/src
if ! (cd build/package/src && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) \
    >build/package/build.log 2>&1; then
    tail -n 60 build/package/build.log
    exit 1
fi
arch=$(dpkg --print-architecture)
bash tests/package/check_package.sh build/package/vomakl_*_"$arch".deb \
    build/package/vomakl_*_"$arch".changes
# ---- end of the Debian package --------------------------------------------------------------

echo "== all tests passed"
