#!/usr/bin/env bash
# Builds (see setup.sh) and runs the whole test suite. Usage: scripts/test.sh [--asan]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh "$@"
build_dir=build
[ "${1:-}" = "--asan" ] && build_dir=build-asan
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
