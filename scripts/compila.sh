#!/usr/bin/env bash
# Configures and builds into build/ (Release with assertions kept off by default).
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$radice" -B "$radice/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$radice/build" --parallel "$(nproc)"
