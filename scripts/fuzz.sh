#!/usr/bin/env bash
# Builds the fuzz targets with clang, the whole program instrumented, in
# build-fuzz/, and runs each for the given seconds (60 by default) on its
# corpus in build-fuzz/corpus/, seeded with the files of tests/data/ostili
# that it reads (and the drawings of tests/data for the DXF targets, the
# hand-written project for the export). A crash leaves its input in
# build-fuzz/ and fails the run. With 0 seconds each target only replays its
# files of tests/data/ostili. FUZZ_TARGETS names a subset, FUZZ_JOBS the
# parallel jobs of each target (1 by default).
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
secondi="${1:-60}"
cartella="$radice/build-fuzz"
ostili="$radice/tests/data/ostili"
lanciatore=()
if command -v ccache >/dev/null; then
  lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
tutti=(progetto json relazione dxf importadxf materiali impostazioni esportadxf)
read -r -a scelti <<< "${FUZZ_TARGETS:-${tutti[*]}}"
CXX=clang++ cmake -S "$radice" -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPILASTRIX_SANITIZE=ON -DPILASTRIX_FUZZ=ON "${lanciatore[@]}" >/dev/null
cmake --build "$cartella" --parallel "${JOBS:-$(nproc)}" --target "${scelti[@]/#/fuzz_}"
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$cartella"

# The hostile files each target reads, and its further seeds.
file_di() {
  case "$1" in
    progetto|esportadxf) ls "$ostili"/*.pltw ;;
    json) ls "$ostili"/*.json ;;
    relazione) ls "$ostili"/*.html ;;
    dxf|importadxf) ls "$ostili"/*.dxf ;;
    materiali) ls "$ostili"/*.pltmat ;;
    impostazioni) ls "$ostili"/*.pltcfg ;;
  esac
}
semi_di() {
  case "$1" in
    # Bar blocchi_doppi.dxf: the extents of its doubled nested inserts take
    # minutes under the sanitizers, past the timeout of every run.
    dxf|importadxf) ls "$radice"/tests/data/*.dxf | grep -v '/blocchi_doppi\.dxf$' ;;
    esportadxf)
      # The hand-written project, from its commented hexadecimal.
      mkdir -p semi
      sed 's/#.*//' "$radice/tests/data/progetto_minimo.hex" | xxd -r -p > semi/progetto_minimo.pltw
      ls "$cartella"/semi/progetto_minimo.pltw ;;
  esac
}
opzioni_di() {
  case "$1" in
    dxf|importadxf) echo "-dict=$radice/fuzz/dxf.dict" ;;
  esac
}

for nome in "${scelti[@]}"; do
  mapfile -t file < <(file_di "$nome")
  if [ "$secondi" = 0 ]; then
    "./fuzz/fuzz_$nome" "${file[@]}"
    continue
  fi
  mkdir -p "corpus/$nome"
  mapfile -t semi < <(semi_di "$nome")
  cp -n "${file[@]}" "${semi[@]}" "corpus/$nome/"
  parallelo=()
  if [ "${FUZZ_JOBS:-1}" -gt 1 ]; then
    parallelo=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS")
  fi
  # shellcheck disable=SC2046
  "./fuzz/fuzz_$nome" $(opzioni_di "$nome") -max_total_time="$secondi" -rss_limit_mb=2048 -timeout=10 \
    "${parallelo[@]}" "corpus/$nome"
done
