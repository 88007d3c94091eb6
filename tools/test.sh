#!/bin/sh
# Installs what is missing, builds, and runs every test: the normal build
# (under CTest, then each test program whole and shuffled), the fit check of
# every screen in every language, the fuzz targets
# for a bounded time, and the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer. Builds and tests use every core; JOBS=<n> (or
# CMAKE_BUILD_PARALLEL_LEVEL) limits them.
set -e
cd "$(dirname "$0")/.."
./tools/setup.sh
JOBS=${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$JOBS"
(cd build && ctest --output-on-failure -j "$JOBS")

# Each test program once more as one process, in a shuffled order (the seed
# is printed; KT_SHUFFLE_SEED repeats a run): a test that leans on what an
# earlier one left behind fails here, though it passes alone under CTest.
SEED=${KT_SHUFFLE_SEED:-$(( $(date +%s) % 99999 + 1 ))}
for area in platform core i18n gfx sound store kacrash app; do
  if ! KATUFTLET_MUTE=1 KATUFTLET_ASSET_DIR="$PWD/build" "build/tests/test_$area" --gtest_shuffle --gtest_random_seed="$SEED" --gtest_brief=1 \
      > "build/tests/shuffled_$area.log" 2>&1; then
    grep -E 'FAILED|Failure' "build/tests/shuffled_$area.log" | head -40
    echo "test_$area failed when run whole and shuffled with seed $SEED (KT_SHUFFLE_SEED=$SEED repeats it)" >&2
    exit 1
  fi
  echo "test_$area: whole and shuffled with seed $SEED, passed"
done

# Every screen in every language under the layout-fit checker: nothing may
# stick out of its card, no label, sentence or name may be cut with "..", and
# no text may touch another or an icon beside it.
# One run per language draws its frames back to back, so one runs per core.
if ! FIT_SECONDS=1 FIT_JOBS="$JOBS" ./tools/fitcheck.sh all build > build/fitcheck_all.log 2>&1; then
  grep -E 'sticks out|cut to fit|overlaps|^fitcheck:' build/fitcheck_all.log | head -40
  echo "fitcheck: labels stick out, are cut or overlap (build/fitcheck_all.log)" >&2
  exit 1
fi
grep '^fitcheck:' build/fitcheck_all.log

# Fuzzing with clang and libFuzzer: the save text reader, its round trip
# through the writer and the sealed container, about 30 s each on the kept
# corpus. A crash fails the run; new
# inputs go to the build folder, never into the source tree.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKT_FUZZ=ON -DKT_TESTS=OFF -DKT_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_save_text fuzz_save_roundtrip fuzz_save_container --parallel "$JOBS"
for f in save_text save_roundtrip save_container; do
  mkdir -p "build-fuzz/corpus/$f" "build-fuzz/crashes/$f"
  if ! "build-fuzz/fuzz/fuzz_$f" -max_total_time=30 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/crashes/$f/" "build-fuzz/corpus/$f" "fuzz/corpus/$f" \
      > "build-fuzz/fuzz_$f.log" 2>&1; then
    tail -40 "build-fuzz/fuzz_$f.log"
    echo "fuzz_$f found a problem" >&2
    exit 1
  fi
  echo "fuzz_$f: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/fuzz_$f.log") , no findings"
done

# Lighter optimisation and line tables only: the sanitizers find the same
# faults, and the build is much quicker on a small machine. -Og rather than
# -O1: with the sanitizers, gcc 12 at -O1 and above takes std::regex's own
# code for possibly uninitialised and warns in every test that uses it.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT_SANITIZE=ON -DKT_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-Og -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-Og -g1 -DNDEBUG" >/dev/null
cmake --build build-asan --parallel "$JOBS"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/../tools/lsan.supp" ctest --output-on-failure -j "$JOBS")
