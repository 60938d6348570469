#!/usr/bin/env bash
# Installs what is missing, builds and starts Kalvix in the current directory.
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the program: the tests are for scripts/test.sh.
BUILD_TARGET=kalvix bash scripts/build.sh
root=$(pwd)
cd "$here"
exec "$root/build/app/kalvix"
