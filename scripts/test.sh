#!/usr/bin/env bash
# Sets up the machine, builds the native, win32, win64 and tsan presets and runs every suite: the
# native one under AddressSanitizer and UBSan, the Windows ones under Wine, and the web and service
# suites (the server thread, the probe workers) under ThreadSanitizer; and checks that every C++
# source is formatted (scripts/check-format.sh). Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
# The Windows TLS tests load OpenSSL libraries cross-built once per machine.
scripts/build-openssl.sh || exit 1

presets=(native win32 win64 tsan)
for preset in "${presets[@]}"; do
  echo "== Building $preset"
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" || exit 1
done

# The suites run side by side; each Windows build has its own Wine prefix and display.
logs=build/test-logs
mkdir -p "$logs"
pids=()
for preset in "${presets[@]}"; do
  ctest --preset "$preset" >"$logs/$preset.log" 2>&1 &
  pids+=($!)
done
status=0
echo "== Formatting"
scripts/check-format.sh || status=1
for i in "${!presets[@]}"; do
  wait "${pids[$i]}" || status=1
  echo "== Tests of ${presets[$i]}"
  cat "$logs/${presets[$i]}.log"
done
exit $status
