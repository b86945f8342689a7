// The byte channel under one HTTP connection: the socket itself, or a TLS session over it.
#pragma once
#include <cstddef>
#include <memory>

#include "web/uWebSockets.h"

enum class TTransportIo { Done, WantRead, WantWrite, Closed, Failed };

class TWebTransport {
public:
  virtual ~TWebTransport() = default;
  // Whether Handshake has work to do: then call it until Done (or Closed or Failed) before
  // reading or writing.
  virtual bool HasHandshake() const { return false; }
  virtual TTransportIo Handshake() { return TTransportIo::Done; }
  // Done with received > 0.
  virtual TTransportIo Read(char* buffer, size_t size, size_t& received) = 0;
  // Done with sent > 0.
  virtual TTransportIo Write(const char* data, size_t size, size_t& sent) = 0;
  // Bytes already taken off the socket wait to be read: do not wait for the socket first.
  virtual bool HasBufferedInput() const { return false; }
  // Ends the session politely before the socket is closed.
  virtual void Shutdown() {}
};

// Plain HTTP: the socket's bytes as they are (the socket stays the caller's).
std::unique_ptr<TWebTransport> PlainTransport(TSocketHandle socket);
