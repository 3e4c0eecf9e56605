#!/usr/bin/env bash
# Installs what is missing, builds everything from nothing (warnings are errors) and
# runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=common.sh
source "$root/scripts/common.sh"
ewidar_install_missing
ewidar_lock_dir
ewidar_test_server

build="$root/build-test"
rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEWIDAR_WERROR=ON
cmake --build "$build" --parallel
cd "$build"
export LC_ALL=C
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --parallel "$(nproc)"
