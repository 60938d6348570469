#!/usr/bin/env bash
# Configures and builds into build/ (or the folder named by BUILD_DIR), warnings as errors, passing extra
# arguments to CMake; BUILD_TARGET names one target to build instead of all.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DKALVIX_WERROR=ON "$@"
cmake --build "$build_dir" -j"$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
