#!/usr/bin/env bash
# The web server's speed under Wine: wrk against the program's HTTP layer serving a small page
# (benchmarks/windows/WebPageServer, the 32-bit build) at 1, 10 and 50 connections, beside nginx
# (one worker process, as the program serves on one thread) serving a static page of the same
# size on the loopback address. Prints requests per second, the 99th percentile latency and the
# errors of each, and the program's figures as ratios of nginx's.
#   scripts/bench-web.sh [SECONDS] [PAGE_BYTES]   (10 and 2048 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
size=${2:-2048}
scripts/setup.sh >/dev/null
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target WebPageServer >/dev/null

wine_dir=$PWD/build/win32/bench-wine
work=$(mktemp -d /tmp/zentrio-bench-web.XXXXXX)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -f "$work/nginx.pid" ] && kill "$(cat "$work/nginx.pid")" 2>/dev/null || true
  tests/wine/suite stop "$wine_dir" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
tests/wine/suite start "$wine_dir" >/dev/null
. "$wine_dir/env"

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
wait_for() {  # until the URL answers
  for _ in $(seq 300); do curl -sf -o /dev/null "$1" && return 0; sleep 0.1; done
  echo "no answer from $1" >&2
  return 1
}

zentrio_port=$(free_port)
wine build/win32/benchmarks/windows/WebPageServer.exe "$zentrio_port" "$size" > "$work/server.log" 2>&1 &
server_pid=$!
wait_for "http://127.0.0.1:$zentrio_port/"

nginx_port=$(free_port)
mkdir -p "$work/www"
head -c "$size" /dev/zero | tr '\0' x > "$work/www/index.html"
cat > "$work/nginx.conf" <<EOF
worker_processes 1;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work;
  keepalive_requests 1000000;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
  }
}
EOF
nginx -c "$work/nginx.conf" -p "$work"
wait_for "http://127.0.0.1:$nginx_port/"

# "requests_per_second p99_ms errors" of one wrk run of the given seconds.
measure() {
  local connections=$1 url=$2 duration=${3:-$seconds} threads=$(( $1 < 2 ? 1 : 2 ))
  wrk -t"$threads" -c"$connections" -d"${duration}s" --latency "$url" | awk '
    function ms(v) { if (v ~ /us$/) return v / 1000; if (v ~ /ms$/) return v + 0; if (v ~ /s$/) return v * 1000; return v }
    /Requests\/sec/ { rate = $2 }
    $1 == "99%" { p99 = ms($2) }
    /Socket errors/ { gsub(/,/, ""); errors += $4 + $6 + $8 + $10 }
    /Non-2xx/ { errors += $NF }
    END { printf "%.0f %.2f %d\n", rate, p99, errors }'
}

printf '%-12s %14s %10s %7s   %14s %10s %7s   %10s %10s\n' connections "zentrio req/s" "p99 ms" errors \
  "nginx req/s" "p99 ms" errors "rate ratio" "p99 ratio"
for connections in 1 10 50; do
  measure "$connections" "http://127.0.0.1:$zentrio_port/" 2 > /dev/null  # warm-up
  read -r z_rate z_p99 z_errors < <(measure "$connections" "http://127.0.0.1:$zentrio_port/")
  read -r n_rate n_p99 n_errors < <(measure "$connections" "http://127.0.0.1:$nginx_port/")
  awk -v c="$connections" -v zr="$z_rate" -v zp="$z_p99" -v ze="$z_errors" -v nr="$n_rate" -v np="$n_p99" \
    -v ne="$n_errors" 'BEGIN { printf "%-12s %14s %10s %7s   %14s %10s %7s   %10.2f %10.2f\n",
      c, zr, zp, ze, nr, np, ne, (nr > 0 ? zr / nr : 0), (np > 0 ? zp / np : 0) }'
done
