#!/usr/bin/env python3
"""Normal clients' latency while many others drip their headers a byte a second or sit idle.

    slow_clients.py PORT PUBLIC_CODE [DRIPPING] [IDLE] [SECONDS]

The slow sockets come from many loopback addresses (127.0.1.x, 127.0.2.x), at most 30 from
each, so that a per-address connection limit does not simply turn them away. Prints the
normal clients' p50/p99/max latency and how many got no answer within 5 s.
"""
import socket
import sys
import time


def open_from(port, index):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind((f"127.0.{1 + index // 7500}.{1 + index // 30 % 250}", 0))
    s.connect(("127.0.0.1", port))
    s.setblocking(False)
    return s


def main():
    port, code = int(sys.argv[1]), sys.argv[2]
    dripping = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
    idle = int(sys.argv[4]) if len(sys.argv) > 4 else 2000
    seconds = float(sys.argv[5]) if len(sys.argv) > 5 else 20
    drippers = [open_from(port, i) for i in range(dripping)]
    idlers = [open_from(port, dripping + i) for i in range(idle)]
    header = b"GET / HTTP/1.1\r\nX-Slow: " + b"x" * 10000
    sent, next_drip = 0, time.monotonic()
    latencies, failures = [], 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if time.monotonic() >= next_drip:
            for s in drippers:
                try:
                    s.send(header[sent:sent + 1])
                except OSError:
                    pass
            sent, next_drip = sent + 1, next_drip + 1
        start = time.monotonic()
        try:
            c = socket.create_connection(("127.0.0.1", port), timeout=5)
            c.sendall(f"GET /lb/{code}/pipe-seconds HTTP/1.1\r\nHost: lb\r\nConnection: close\r\n\r\n".encode())
            reply = b""
            while True:
                chunk = c.recv(65536)
                if not chunk:
                    break
                reply += chunk
            c.close()
            if reply.startswith(b"HTTP/1.1 200"):
                latencies.append(time.monotonic() - start)
            else:
                failures += 1
        except OSError:
            failures += 1
        time.sleep(0.01)
    latencies.sort()
    pick = lambda q: latencies[min(len(latencies) - 1, int(q * len(latencies)))] * 1000 if latencies else float("nan")
    print(f"{dripping} dripping, {idle} idle: {len(latencies)} answered, {failures} not;"
          f" p50 {pick(0.5):.1f} ms, p99 {pick(0.99):.1f} ms, max {pick(1.0) if latencies else float('nan'):.1f} ms")
    for s in drippers + idlers:
        s.close()


if __name__ == "__main__":
    main()
