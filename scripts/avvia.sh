#!/usr/bin/env bash
# Installs, builds and starts the program (under a virtual display when none is set).
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
bash "$radice/scripts/installa.sh"
bash "$radice/scripts/compila.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$radice/build/pilastrix"
fi
exec "$radice/build/pilastrix"
