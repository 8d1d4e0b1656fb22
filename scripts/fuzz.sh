#!/usr/bin/env bash
# Builds the fuzz targets with clang, the whole program instrumented, in
# build-fuzz/, and runs each for the given seconds (60 by default) on its
# corpus in build-fuzz/corpus/, seeded with tests/data/ostili. A crash
# leaves its input in build-fuzz/ and fails the run. With 0 seconds each
# target only replays the files of tests/data/ostili.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
secondi="${1:-60}"
cartella="$radice/build-fuzz"
lanciatore=()
if command -v ccache >/dev/null; then
  lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CXX=clang++ cmake -S "$radice" -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPILASTRIX_SANITIZE=ON -DPILASTRIX_FUZZ=ON "${lanciatore[@]}" >/dev/null
cmake --build "$cartella" --parallel "${JOBS:-$(nproc)}" --target fuzz_progetto fuzz_json fuzz_relazione
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$cartella"
for nome in progetto json relazione; do
  if [ "$secondi" = 0 ]; then
    "./fuzz/fuzz_$nome" "$radice"/tests/data/ostili/*
    continue
  fi
  mkdir -p "corpus/$nome"
  cp -n "$radice"/tests/data/ostili/* "corpus/$nome/"
  "./fuzz/fuzz_$nome" -max_total_time="$secondi" -rss_limit_mb=4096 -timeout=10 "corpus/$nome"
done
