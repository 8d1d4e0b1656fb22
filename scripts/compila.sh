#!/usr/bin/env bash
# Configures and builds into build/ (Release with assertions kept off by default).
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
lanciatore=()
if command -v ccache >/dev/null; then
  lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$radice" -B "$radice/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lanciatore[@]}" >/dev/null
cmake --build "$radice/build" --parallel "$(nproc)"
