#!/usr/bin/env bash
# What monitoring costs under Wine: the processor time Zentrio uses while it monitors a countdown
# of one hour (with its window shown, and hidden in the tray), and the time from its launch to its
# main window being shown, each beside a minimal Win32 window program measured the same way.
#   scripts/bench-monitoring.sh [SECONDS]   (60 by default)
# The processor time is read from the program's own Linux process (/proc/PID/stat, user and
# system time) over SECONDS, starting two seconds after its window showed; the launch time is the
# median of five starts, timed by benchmarks/windows/LaunchProbe from CreateProcess to the first
# visible window with a caption.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh >/dev/null
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target zentrio MinimalWindow LaunchProbe >/dev/null

wine_dir=$PWD/build/win32/bench-wine
tests/wine/suite start "$wine_dir" >/dev/null
. "$wine_dir/env"
work=$(mktemp -d /tmp/zentrio-bench.XXXXXX)
cleanup() { tests/wine/suite stop "$wine_dir" >/dev/null 2>&1 || true; rm -rf "$work"; }
trap cleanup EXIT

probe=build/win32/benchmarks/windows/LaunchProbe.exe
windows_path() { echo "Z:${1//\//\\}"; }

# Zentrio in a folder of its own (its storage folder): it starts monitoring a countdown of one
# hour at launch, with the tray balloons off.
mkdir -p "$work/zentrio/Presets" "$work/minimal"
cp build/win32/Zentrio.exe "$work/zentrio/"
printf '[General]\r\nStartEventsOnProgramLaunch=1\r\nShowTrayMessages=0\r\n' \
  > "$work/zentrio/Settings.ini"
printf '[General]\r\nLogic=0\r\n[Event1]\r\nID=Countdown\r\nConfig=Time=1:00:00;\r\n' \
  > "$work/zentrio/Presets/[default].spr"
cp build/win32/benchmarks/windows/MinimalWindow.exe "$work/minimal/"
# The same countdown with the window kept in the tray from the launch.
mkdir -p "$work/hidden/Presets"
cp build/win32/Zentrio.exe "$work/zentrio/Presets/[default].spr" "$work/hidden/"
mv "$work/hidden/[default].spr" "$work/hidden/Presets/"
printf '[General]\r\nStartEventsOnProgramLaunch=1\r\nShowTrayMessages=0\r\nMinimizeOnProgramLaunch=1\r\n' \
  > "$work/hidden/Settings.ini"
# The same with ten usage events checking once a second, none of which comes true: five CPU
# events and five network events on the loopback interface (the one without a hardware address).
mkdir -p "$work/usage/Presets"
cp build/win32/Zentrio.exe "$work/zentrio/Settings.ini" "$work/usage/"
{ printf '[General]\r\nLogic=0\r\n'
  for i in 1 2 3 4 5; do printf '[Event%d]\r\nID=CPUUsage\r\nConfig=Direction=True;Usage=101;Seconds=10;\r\n' "$i"; done
  for i in 6 7 8 9 10; do
    printf '[Event%d]\r\nID=NetworkUsage\r\nConfig=Interface=00-00-00-00-00-00;Usage=0;Seconds=10;\r\n' "$i"
  done; } > "$work/usage/Presets/[default].spr"
# And ten events that watch the machine, none of which comes true: three user-inactivity events
# of ten hours (one per engine; the injection hook needs Inactivity.dll beside the program), three
# battery events below 0%, two full-screen events and two lid events.
mkdir -p "$work/machine/Presets"
cp build/win32/Zentrio.exe build/win32/Inactivity.dll "$work/zentrio/Settings.ini" "$work/machine/"
{ printf '[General]\r\nLogic=0\r\n'
  for i in 0 1 2; do printf '[Event%d]\r\nID=UserInactive\r\nConfig=Time=10:00:00;Method=%d;\r\n' $((i + 1)) "$i"; done
  for i in 4 5 6; do printf '[Event%d]\r\nID=Battery\r\nConfig=CheckBatteryLevel=True;BatteryLevelBelow=True;BatteryLevelPercentage=0;\r\n' "$i"; done
  for i in 7 8; do printf '[Event%d]\r\nID=FullScreen\r\nConfig=Detected=True;\r\n' "$i"; done
  for i in 9 10; do printf '[Event%d]\r\nID=Lid\r\nConfig=Closes=True;\r\n' "$i"; done
} > "$work/machine/Presets/[default].spr"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
linux_pid() {  # the wine process of the program: its command line holds the program's Windows path
  local path
  path=$(windows_path "$1")
  for _ in $(seq 100); do
    for cmdline in /proc/[0-9]*/cmdline; do
      if { tr '\0' '\n' < "$cmdline"; } 2>/dev/null | grep -qxF "$path"; then
        case $(tr '\0' ' ' < "$cmdline") in *LaunchProbe*) ;; *) basename "$(dirname "$cmdline")"; return ;; esac
      fi
    done
    sleep 0.1
  done
  return 1
}

launch_ms() {  # median of five launches
  local exe=$1 times=()
  wine "$probe" 0 "$(windows_path "$exe")" > /dev/null  # warm-up
  for _ in 1 2 3 4 5; do
    times+=("$(wine "$probe" 0 "$(windows_path "$exe")" | tr -d '\r' | awk '/^shown_ms/ { print $2 }')")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

cpu_percent() {
  local exe=$1 out pid t0 t1
  out=$work/$(basename "$exe").out
  wine "$probe" $((seconds + 4)) "$(windows_path "$exe")" > "$out" &
  local probe_pid=$!
  for _ in $(seq 300); do grep -q shown_ms "$out" 2>/dev/null && break; sleep 0.1; done
  pid=$(linux_pid "$exe")
  sleep 2
  t0=$(ticks "$pid")
  sleep "$seconds"
  t1=$(ticks "$pid")
  wait "$probe_pid"
  awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.3f%% (%.2f s of processor time)", 100 * t / hz / s, t / hz }'
}

cpu_percent_hidden() {  # the program shows no window: it is started directly and ended afterwards
  local exe=$1 launcher pid t0 t1
  wine "$(windows_path "$exe")" > /dev/null 2>&1 &
  launcher=$!
  pid=$(linux_pid "$exe")
  sleep 4
  t0=$(ticks "$pid")
  sleep "$seconds"
  t1=$(ticks "$pid")
  kill "$pid"
  wait "$launcher" 2>/dev/null || true
  awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.3f%% (%.2f s of processor time)", 100 * t / hz / s, t / hz }'
}

echo "Launch to main window shown (median of 5):"
echo "  minimal window program: $(launch_ms "$work/minimal/MinimalWindow.exe") ms"
echo "  Zentrio:                $(launch_ms "$work/zentrio/Zentrio.exe") ms"
echo "Processor time over ${seconds} s, one core = 100%:"
echo "  minimal window program, idle:                 $(cpu_percent "$work/minimal/MinimalWindow.exe")"
echo "  Zentrio, monitoring a countdown of one hour:  $(cpu_percent "$work/zentrio/Zentrio.exe")"
echo "  Zentrio, the same hidden in the tray:         $(cpu_percent_hidden "$work/hidden/Zentrio.exe")"
echo "  Zentrio, monitoring ten usage events:         $(cpu_percent "$work/usage/Zentrio.exe")"
echo "  Zentrio, monitoring ten machine events:       $(cpu_percent "$work/machine/Zentrio.exe")"
