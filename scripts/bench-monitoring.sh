#!/usr/bin/env bash
# What monitoring costs under Wine: the processor time Zentrio uses while it monitors a countdown
# of one hour (with its window shown, and hidden in the tray), and the time from its launch to its
# main window being shown with the private memory it then holds, each beside a minimal Win32
# window program and a plain Win32 program with the main window's controls
# (benchmarks/windows/PlainMainWindow), measured the same way.
#   scripts/bench-monitoring.sh [SECONDS]   (60 by default)
#   scripts/bench-monitoring.sh launch      (the launch and memory figures only)
# The processor time is read from the program's own Linux process (/proc/PID/stat, user and
# system time) over SECONDS, starting two seconds after its window showed. The launch time is
# timed by benchmarks/windows/LaunchProbe from CreateProcess to the first visible window with a
# caption, and the private memory is what Windows reports one second later; both are medians of
# seven rounds that start the three programs in turn, so that a load on the machine weighs on
# each of them alike.
set -euo pipefail
cd "$(dirname "$0")/.."
launch_only=false
if [[ ${1:-} == launch ]]; then launch_only=true; shift; fi
seconds=${1:-60}
scripts/setup.sh >/dev/null
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target zentrio MinimalWindow PlainMainWindow LaunchProbe >/dev/null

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
mkdir -p "$work/zentrio/Presets" "$work/minimal" "$work/plain"
cp build/win32/Zentrio.exe "$work/zentrio/"
printf '[General]\r\nStartEventsOnProgramLaunch=1\r\nShowTrayMessages=0\r\n' \
  > "$work/zentrio/Settings.ini"
printf '[General]\r\nLogic=0\r\n[Event1]\r\nID=Countdown\r\nConfig=Time=1:00:00;\r\n' \
  > "$work/zentrio/Presets/[default].spr"
cp build/win32/benchmarks/windows/MinimalWindow.exe "$work/minimal/"
cp build/win32/benchmarks/windows/PlainMainWindow.exe "$work/plain/"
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

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Seven rounds of the three programs in turn, after one warm-up start of each; prints each
# program's median launch time and private memory, with the raw figures.
launch_figures() {
  local names=(minimal plain zentrio) programs round name out
  programs=("$work/minimal/MinimalWindow.exe" "$work/plain/PlainMainWindow.exe" "$work/zentrio/Zentrio.exe")
  for name in 0 1 2; do wine "$probe" 0 "$(windows_path "${programs[name]}")" > /dev/null; done
  for round in 1 2 3 4 5 6 7; do
    for name in 0 1 2; do
      out=$(wine "$probe" 1 "$(windows_path "${programs[name]}")" | tr -d '\r')
      awk '/^shown_ms/ { print $2 }' <<< "$out" >> "$work/${names[name]}.shown"
      awk '/^private_kb/ { print $2 }' <<< "$out" >> "$work/${names[name]}.private"
    done
  done
  local labels=("minimal window program:  " "plain main window program:" "Zentrio:                  ")
  echo "Launch to main window shown (median of 7 alternating rounds; raw figures in brackets):"
  for name in 0 1 2; do
    echo "  ${labels[name]} $(median < "$work/${names[name]}.shown") ms  [$(tr '\n' ' ' < "$work/${names[name]}.shown")]"
  done
  echo "Private memory one second after the window showed (median of the same rounds):"
  for name in 0 1 2; do
    echo "  ${labels[name]} $(median < "$work/${names[name]}.private") KB  [$(tr '\n' ' ' < "$work/${names[name]}.private")]"
  done
  awk -v z="$(median < "$work/zentrio.shown")" -v p="$(median < "$work/plain.shown")" \
    -v zm="$(median < "$work/zentrio.private")" -v pm="$(median < "$work/plain.private")" \
    'BEGIN { printf "Zentrio beside the plain program: launch %.2f times, private memory %.2f times\n", z / p, zm / pm }'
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

launch_figures
$launch_only && exit 0
echo "Processor time over ${seconds} s, one core = 100%:"
echo "  minimal window program, idle:                 $(cpu_percent "$work/minimal/MinimalWindow.exe")"
echo "  plain main window program, one tick a second: $(cpu_percent "$work/plain/PlainMainWindow.exe")"
echo "  Zentrio, monitoring a countdown of one hour:  $(cpu_percent "$work/zentrio/Zentrio.exe")"
echo "  Zentrio, the same hidden in the tray:         $(cpu_percent_hidden "$work/hidden/Zentrio.exe")"
echo "  Zentrio, monitoring ten usage events:         $(cpu_percent "$work/usage/Zentrio.exe")"
echo "  Zentrio, monitoring ten machine events:       $(cpu_percent "$work/machine/Zentrio.exe")"
