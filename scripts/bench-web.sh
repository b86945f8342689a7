#!/usr/bin/env bash
# The web server's speed and its bounds under Wine, in one run (the 32-bit builds of
# benchmarks/windows):
# - wrk at 1, 10 and 50 connections against MinimalResponder (the least a WSAPoll server on one
#   thread does to answer), the program's HTTP layer serving a page (WebPageServer) and the web
#   interface's home page (WebHomeServer, the shipped templates and three presets), all three with
#   the home page's size; requests per second and 99th percentile latencies, and the layer's and
#   the home page's figures as ratios of the responder's, with the processor time Wine's server
#   spent per request of the home page (every socket call under Wine is a round trip to it);
# - the load generators of scripts/web-load.py against the web interface: 150 clients asking for
#   screenshots and never reading (with the server's memory), slowloris, and 8 clients doing full
#   TLS handshakes in a loop against it over HTTPS, each with how normal requests fared meanwhile.
#   scripts/bench-web.sh [SECONDS]   (10 by default: each wrk run)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
scripts/setup.sh >/dev/null
scripts/build-openssl.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target WebPageServer WebHomeServer MinimalResponder ship_folder >/dev/null

bench_dir=build/win32/benchmarks/windows
cp build/win32/libssl-3.dll build/win32/libcrypto-3.dll "$bench_dir"/
wine_dir=$PWD/build/win32/bench-wine
work=$(mktemp -d /tmp/zentrio-bench-web.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  tests/wine/suite stop "$wine_dir" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
tests/wine/suite start "$wine_dir" >/dev/null
. "$wine_dir/env"

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
windows_path() { echo "Z:${1//\//\\}"; }
wait_for() {  # until the URL answers
  for _ in $(seq 300); do curl -skf -o /dev/null "$1" && return 0; sleep 0.1; done
  echo "no answer from $1" >&2
  return 1
}
start() {  # port, program, arguments: a server in the background, its process in pids
  local port=$1 program=$2
  shift 2
  wine "$bench_dir/$program.exe" "$port" "$@" >"$work/$program-$port.log" 2>&1 &
  pids+=($!)
}

mkdir -p "$work/presets"
for name in Work Evening Night; do printf '[General]\r\nLogic=0\r\n' >"$work/presets/$name.spr"; done
templates=$(windows_path "$PWD/data/WebInterface/Templates/")
presets=$(windows_path "$work/presets/")
home_port=$(free_port)
start "$home_port" WebHomeServer "$templates" "$presets"
home_pid=${pids[-1]}
wait_for "http://127.0.0.1:$home_port/"
size=$(curl -s "http://127.0.0.1:$home_port/" | wc -c)
responder_port=$(free_port)
start "$responder_port" MinimalResponder "$size"
layer_port=$(free_port)
start "$layer_port" WebPageServer "$size"
wait_for "http://127.0.0.1:$responder_port/"
wait_for "http://127.0.0.1:$layer_port/"

# The prefix's wineserver works in a directory named after the prefix's device and inode.
server_dir=$(printf 'server-%s-%x' "$(stat -c %D "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
wineserver_pid=$(for pid in $(pgrep -x wineserver64 || pgrep -x wineserver); do
  [ "$(basename "$(readlink "/proc/$pid/cwd")")" = "$server_dir" ] && echo "$pid"; done | head -n1 || true)
wineserver_ticks() { [ -n "$wineserver_pid" ] && awk '{ print $14 + $15 }' "/proc/$wineserver_pid/stat" || echo 0; }

# "requests_per_second p99_ms errors requests" of one wrk run of the given seconds.
measure() {
  local connections=$1 url=$2 duration=${3:-$seconds} threads=$(( $1 < 2 ? 1 : 2 ))
  wrk -t"$threads" -c"$connections" -d"${duration}s" --latency "$url" | awk '
    function ms(v) { if (v ~ /us$/) return v / 1000; if (v ~ /ms$/) return v + 0; if (v ~ /s$/) return v * 1000; return v }
    /requests in/ { requests = $1 }
    /Requests\/sec/ { rate = $2 }
    $1 == "99%" { p99 = ms($2) }
    /Socket errors/ { gsub(/,/, ""); errors += $4 + $6 + $8 + $10 }
    /Non-2xx/ { errors += $NF }
    END { printf "%.0f %.2f %d %d\n", rate, p99, errors, requests }'
}

echo "pages of $size bytes, $seconds s per run"
printf '%-6s %12s %8s   %12s %8s   %12s %8s %6s   %11s %11s %11s %11s %13s\n' conns "responder/s" "p99 ms" \
  "layer/s" "p99 ms" "home/s" "p99 ms" errors "layer rate" "layer p99" "home rate" "home p99" "wineserver us"
for connections in 1 10 50; do
  for port in "$responder_port" "$layer_port" "$home_port"; do
    measure "$connections" "http://127.0.0.1:$port/" 2 >/dev/null  # warm-up
  done
  read -r r_rate r_p99 r_errors _ < <(measure "$connections" "http://127.0.0.1:$responder_port/")
  read -r l_rate l_p99 l_errors _ < <(measure "$connections" "http://127.0.0.1:$layer_port/")
  ticks_before=$(wineserver_ticks)
  read -r h_rate h_p99 h_errors h_requests < <(measure "$connections" "http://127.0.0.1:$home_port/")
  ticks=$(( $(wineserver_ticks) - ticks_before ))
  awk -v c="$connections" -v rr="$r_rate" -v rp="$r_p99" -v lr="$l_rate" -v lp="$l_p99" -v hr="$h_rate" \
    -v hp="$h_p99" -v e="$((r_errors + l_errors + h_errors))" -v hn="$h_requests" -v t="$ticks" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%-6s %12s %8s   %12s %8s   %12s %8s %6s   %11.2f %11.2f %11.2f %11.2f %13.0f\n",
      c, rr, rp, lr, lp, hr, hp, e, (rr > 0 ? lr / rr : 0), (rp > 0 ? lp / rp : 0), (rr > 0 ? hr / rr : 0),
      (rp > 0 ? hp / rp : 0), (hn > 0 ? t * 1e6 / hz / hn : 0) }'
done

echo "== under load (normal requests: GET /info on a fresh connection each)"
scripts/web-load.py screenshots "$home_port" --pid "$home_pid"
scripts/web-load.py slowloris "$home_port"
openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost -days 2 -keyout "$work/domain.key" \
  -out "$work/domain.crt" 2>/dev/null
https_port=$(free_port)
start "$https_port" WebHomeServer "$templates" "$presets" "$(windows_path "$work/domain.key")" \
  "$(windows_path "$work/domain.crt")"
wait_for "https://127.0.0.1:$https_port/"
scripts/web-load.py handshakes "$https_port"
