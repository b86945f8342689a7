// The limits that keep one client (or a crowd of them) from holding the web server, read by the
// request parser, each connection and the server alike; the defaults are the program's.
#pragma once
#include <cstddef>
#include <cstdint>

struct THttpLimits {
  size_t MaxHeadBytes = 16 * 1024;  // request line and headers, line ends included
  size_t MaxHeaders = 100;
  uint64_t MaxBodyBytes = 64 * 1024;  // a larger request body is refused with 413
  int32_t HeadTimeoutMs = 10000;      // to finish a request once it began
  int32_t IdleTimeoutMs = 15000;      // an idle keep-alive connection, or a client not reading
  // A head still arriving slower than this (once HeadGraceMs passed) is closed: a client that
  // trickles its head would otherwise hold its connection for the whole head time-out.
  uint32_t MinHeadBytesPerSecond = 64;
  int32_t HeadGraceMs = 2000;
  // At the cap a newcomer takes the place of the connection slowest in delivering its head, or
  // of the one idle for longest.
  size_t MaxConnections = 512;
  // Answer bytes queued for all connections together; a request beyond it is answered 503.
  size_t MaxQueuedBytes = 48 * 1024 * 1024;
};
