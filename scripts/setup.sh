#!/usr/bin/env bash
# Installs the Debian packages Quibbo needs (only when some are missing), then
# configures and builds. Usage: scripts/setup.sh [--asan]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-image-formats-plugins
    libavformat-dev libavcodec-dev libavutil-dev libswresample-dev ffmpeg
    libopenal-dev
    fonts-liberation2
    xvfb xauth
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=build
cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--asan" ]; then
    build_dir=build-asan
    cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIBBO_SANITIZE=ON -DQUIBBO_HEADER_CHECK=OFF)
fi

cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
