#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs them; any report fails the run. Leaks whose
# every frame lies outside the program are suppressed (scripts/lsan.supp).
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
cartella="$radice/build-asan"
lanciatore=()
if command -v ccache >/dev/null; then
  lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$radice" -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPILASTRIX_SANITIZE=ON \
      "${lanciatore[@]}" >/dev/null
cmake --build "$cartella" --parallel "$(nproc)"
# LeakSanitizer's tracer has been seen to die ("Tracer caught signal 11")
# while scanning the dynamic-TLS block of a library loaded by the print
# support plugin, only when the caller's locale was C.UTF-8. The sanitized
# programs therefore run in the plain C locale, as CI's clean machine does;
# the plain suite above runs in the caller's own locale, and leak detection
# stays on for every test.
export LC_ALL=C
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
# QtTest ends a test function after 5 minutes; the sanitizers slow some down.
export QTEST_FUNCTION_TIMEOUT=1800000
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$radice/scripts/lsan.supp:print_suppressions=0"
cd "$cartella"
ctest --output-on-failure --parallel "$(nproc)" --timeout 1800
