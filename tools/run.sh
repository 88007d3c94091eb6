#!/bin/sh
# Installs what is missing, builds the game (only the game: the tests and
# benchmarks are built by tools/test.sh), and starts it. The build uses every
# core; JOBS=<n> (or CMAKE_BUILD_PARALLEL_LEVEL) limits it.
set -e
cd "$(dirname "$0")/.."
./tools/setup.sh
JOBS=${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kaTuftlet --parallel "$JOBS"
exec ./build/kaTuftlet "$@"
