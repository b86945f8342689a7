#!/usr/bin/env bash
# Sets up the machine, builds the Windows program (win32 preset) and starts it under Wine, on the
# current display or, when there is none, on a new Xvfb display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target zentrio ship_folder

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; rm -f "$display_file"' EXIT
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=:$(tr -d '\n' < "$display_file")
  echo "No display was found: Zentrio runs on the new Xvfb display $DISPLAY."
fi

wine build/win32/Zentrio.exe "$@"
