#!/usr/bin/env bash
# Installs, builds and runs every test, then runs them again built with the
# address and undefined-behaviour sanitizers.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
bash "$radice/scripts/installa.sh"
bash "$radice/scripts/compila.sh"
(cd "$radice/build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
bash "$radice/scripts/sanitizzati.sh"
