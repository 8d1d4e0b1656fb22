#!/usr/bin/env bash
# Installs what building, running and testing the program need on Debian 12.
set -euo pipefail
pacchetti=(qtbase5-dev qtdeclarative5-dev qt3d5-dev libgl1-mesa-dri xvfb xauth
           fonts-dejavu-core cmake ninja-build g++ libtess2-tulip-5.4
           qhelpgenerator-qt5 qt5-assistant libbenchmark-dev qttranslations5-l10n
           ccache clang libclang-rt-14-dev python3-ezdxf)
mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${mancanti[@]}"
fi
