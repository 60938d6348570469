#!/usr/bin/env bash
# Builds the fuzz targets with clang++ into build-fuzz and runs each for a bounded time:
#   bash scripts/fuzz.sh [seconds]   (default 60; also FUZZ_SECONDS)
# Exits non-zero when the fuzzer finds a crash, a failed check or a hang; the input is kept in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FUZZ_SECONDS:-60}}

CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVIX_GUI=OFF -DKALVIX_FUZZ=ON -DKALVIX_WERROR=ON
cmake --build build-fuzz -j8 --target fuzz_matchpattern

# New inputs go to a scratch corpus; the seeds in the tree stay as they are.
# The target keeps every input well under a second, so a unit that runs for 5 s is a hang.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build-fuzz/tests/fuzz/fuzz_matchpattern -max_total_time="$seconds" -timeout=5 -max_len=512 -dict=tests/fuzz/matchpattern.dict \
  -artifact_prefix=build-fuzz/ -print_final_stats=1 "$scratch" tests/fuzz/corpus
