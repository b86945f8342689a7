#!/usr/bin/env python3
"""Load generators for scripts/bench-web.sh, on the loopback address only, each bounded in
connections and time and ending by itself. Each runs its attack against a server while probes
make normal requests on fresh connections, and prints how the probes fared:
  web-load.py screenshots PORT [--pid PID]   150 clients ask 5 screenshots each and never read
  web-load.py slowloris PORT                 520 connections send a header byte every 2 s, reconnecting
  web-load.py handshakes PORT                8 clients do full TLS handshakes in a loop (HTTPS)
--pid: the server's process, whose peak resident memory is printed. While the screenshots are
asked for, a window of random pixels covers the X display ($DISPLAY), so that each picture is as
large as a busy screen's (a few megabytes of PNG) rather than a few kilobytes of black."""
import argparse
import asyncio
import os
import ssl
import subprocess
import sys
import time

HOST = "127.0.0.1"


def insecure_context():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    return context


async def probe(port, path, timeout, tls=None):
    """Seconds one GET on a fresh connection took to its whole answer; None when it failed."""
    start = time.monotonic()
    try:
        async def ask():
            reader, writer = await asyncio.open_connection(HOST, port, ssl=tls)
            writer.write(f"GET {path} HTTP/1.1\r\nHost: {HOST}:{port}\r\nConnection: close\r\n\r\n".encode())
            await writer.drain()
            answer = await reader.read()
            writer.close()
            return answer.startswith(b"HTTP/1.1 200")
        ok = await asyncio.wait_for(ask(), timeout)
        return time.monotonic() - start if ok else None
    except (OSError, asyncio.TimeoutError, ssl.SSLError):
        return None


async def probes(port, path, count, interval, timeout, tls=None):
    results = []
    for _ in range(count):
        results.append(await probe(port, path, timeout, tls))
        await asyncio.sleep(interval)
    return results


def report(name, results, limit):
    answered = [r for r in results if r is not None]
    within = [r for r in answered if r <= limit]
    worst = max(answered) * 1000 if answered else float("nan")
    median = sorted(answered)[len(answered) // 2] * 1000 if answered else float("nan")
    print(f"{name}: {len(within)}/{len(results)} probes answered within {limit * 1000:.0f} ms "
          f"({100 * len(within) / len(results):.0f} %), median {median:.1f} ms, worst {worst:.1f} ms")


def show_noise(seconds):
    """A borderless window of random pixels over the whole screen, for that many seconds."""
    import tkinter
    root = tkinter.Tk()
    width, height = root.winfo_screenwidth(), root.winfo_screenheight()
    root.overrideredirect(True)
    root.geometry(f"{width}x{height}+0+0")
    image = tkinter.PhotoImage(data=b"P6 %d %d 255\n" % (width, height) + os.urandom(width * height * 3),
                               format="ppm")
    tkinter.Label(root, image=image, borderwidth=0).pack()
    root.after(int(seconds * 1000), root.destroy)
    root.mainloop()


def resident_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


async def screenshots(port, pid, clients=150, per_client=5, seconds=20):
    request = b"".join(f"GET /screenshot.png HTTP/1.1\r\nHost: {HOST}:{port}\r\n\r\n".encode()
                       for _ in range(per_client))
    writers = []
    peak = [resident_kib(pid) if pid else 0]
    before = peak[0]

    async def flood():
        for _ in range(clients):
            try:
                _, writer = await asyncio.open_connection(HOST, port, limit=1 << 16)
                writer.transport.pause_reading()  # never reads what the server sends
                writer.write(request)
                writers.append(writer)
            except OSError:
                pass

    async def watch():
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if pid:
                peak[0] = max(peak[0], resident_kib(pid))
            await asyncio.sleep(0.1)

    noise = subprocess.Popen([sys.executable, __file__, "noise", "0", "--seconds", str(seconds + 5)])
    await asyncio.sleep(2)  # the window is up
    await flood()
    watcher = asyncio.ensure_future(watch())
    results = await probes(port, "/info", 100, 0.1, 10)
    await watcher
    for writer in writers:
        writer.transport.abort()
    noise.terminate()
    noise.wait()
    report(f"screenshots ({len(writers)} clients not reading)", results, 0.1)
    if pid:
        print(f"server resident memory: {before / 1024:.0f} MiB before, peak {peak[0] / 1024:.0f} MiB")


async def slowloris(port, connections=520, seconds=60):
    end = time.monotonic() + seconds
    head = f"GET / HTTP/1.1\r\nHost: {HOST}:{port}\r\nX-Padding: " + "a" * 4000

    async def attacker():
        while time.monotonic() < end:
            try:
                _, writer = await asyncio.open_connection(HOST, port)
                for byte in head:
                    if time.monotonic() >= end or writer.is_closing():
                        break
                    writer.write(byte.encode())
                    await writer.drain()
                    await asyncio.sleep(2)
                writer.transport.abort()
            except OSError:
                await asyncio.sleep(0.05)

    tasks = [asyncio.ensure_future(attacker()) for _ in range(connections)]
    await asyncio.sleep(5)  # the attack takes hold first
    results = await probes(port, "/info", 60, 0.5, 1.0)
    for task in tasks:
        task.cancel()
    await asyncio.gather(*tasks, return_exceptions=True)
    report(f"slowloris ({connections} connections)", results, 1.0)


async def handshakes(port, clients=8, seconds=20):
    end = time.monotonic() + seconds
    done = [0]

    async def handshaker():
        while time.monotonic() < end:
            try:
                # A context of its own each time: no session to resume, a full handshake.
                _, writer = await asyncio.open_connection(HOST, port, ssl=insecure_context())
                done[0] += 1
                writer.transport.abort()
            except (OSError, ssl.SSLError):
                await asyncio.sleep(0.01)

    tasks = [asyncio.ensure_future(handshaker()) for _ in range(clients)]
    await asyncio.sleep(1)
    results = await probes(port, "/info", 60, 0.2, 10, insecure_context())
    for task in tasks:
        task.cancel()
    await asyncio.gather(*tasks, return_exceptions=True)
    report(f"handshakes ({clients} clients, {done[0]} full handshakes)", results, 0.5)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("attack", choices=["screenshots", "slowloris", "handshakes", "noise"])
    parser.add_argument("port", type=int)
    parser.add_argument("--pid", type=int, default=0)
    parser.add_argument("--seconds", type=float, default=30, help=argparse.SUPPRESS)  # of the noise window
    arguments = parser.parse_args()
    if arguments.attack == "noise":
        show_noise(arguments.seconds)
    elif arguments.attack == "screenshots":
        asyncio.run(screenshots(arguments.port, arguments.pid))
    elif arguments.attack == "slowloris":
        asyncio.run(slowloris(arguments.port))
    else:
        asyncio.run(handshakes(arguments.port))


if __name__ == "__main__":
    main()
