#!/usr/bin/env bash
# Installs, builds and runs every test, then runs them again built with the
# address and undefined-behaviour sanitizers; with clang there, builds the
# fuzz targets and replays the hostile files through them.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
bash "$radice/scripts/installa.sh"
bash "$radice/scripts/compila.sh"
(cd "$radice/build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
# Every DXF file the tests exported, read and audited by an independent reader
# (Debian's own interpreter: another python3 on the path may lack ezdxf).
/usr/bin/python3 "$radice/scripts/verificadxf.py" "$radice/build/tests/dxf-esportati"
bash "$radice/scripts/sanitizzati.sh"
if command -v clang++ >/dev/null; then
  bash "$radice/scripts/fuzz.sh" 0
fi
