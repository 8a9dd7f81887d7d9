#!/usr/bin/env bash
# Installs what is missing, checks that dependencies point one way (tools/check-layers.sh) and that
# the install list holds every package the configure step asks for, builds everything and runs every
# test: the whole suite in the normal
# build (the threads tests also under ThreadSanitizer there), then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target for 20 seconds on its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/check-layers.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
tools/check-deps.sh build
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

# The build runs its own generator tools, sanitized as well: their leak check knows the same
# lifetime allocations of the system libraries as the tests'.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBV_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900

tools/fuzz.sh 20
