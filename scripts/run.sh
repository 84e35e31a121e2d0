#!/usr/bin/env bash
# Builds (see setup.sh) and plays the demo title. Extra arguments go to quibbo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: no display found; to play without one, use: xvfb-run -s '-screen 0 1024x768x24' scripts/run.sh"
    exit 1
fi
exec build/quibbo titles/zarnok "$@"
