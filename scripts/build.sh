#!/bin/sh
# Configures and builds Brivane in build/ (or the directory given).
set -eu
cd "$(dirname "$0")/.."
dir=${1:-build}
shift 2>/dev/null || true
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir"
