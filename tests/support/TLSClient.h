// A TLS client for the tests of the server layer, over the same OpenSSL libraries: one session on
// a connected blocking socket that speaks exactly one protocol version.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kTLS11Version = 0x0302;
constexpr int kTLS12Version = 0x0303;
constexpr int kTLS13Version = 0x0304;

struct TTLSClientOutcome {
  bool Connected = false;  // the handshake succeeded
  int Version = 0;         // the version the handshake agreed on
  std::string Reply;       // what the server sent, up to the length asked for
  std::string Error;       // the library's text when the handshake failed
};

// Connects speaking `version` only (older versions allowed on the client's side), sends the
// request, reads replyLength bytes or until the session ends, then sends its close notification.
TTLSClientOutcome RunTLSClient(intptr_t socket, int version, const std::string& request, size_t replyLength);
// A TLS 1.2 handshake offering only the suites of the list (the library's cipher-list syntax),
// then the close notification.
TTLSClientOutcome RunTLS12ClientOffering(intptr_t socket, const std::string& ciphers);
