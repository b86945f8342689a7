// The TLS layer of the web server: server-side sessions over connected non-blocking sockets,
// through the OpenSSL libraries loaded by name when a context is made (nothing of them is linked
// in, so the program runs without them and only HTTPS needs them).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "lib/SysUtils.h"

// The library is missing, a key or certificate does not load, or a session fails.
class ETLSError : public Exception {
public:
  using Exception::Exception;
};

// Done: the call completed. WantRead/WantWrite: the socket would block; call again once it is
// readable/writable. Closed: the peer ended the session. Failed: the session is broken.
enum class TTLSResult { Done, WantRead, WantWrite, Closed, Failed };

// The file names of the two libraries, loaded in this order.
extern const char* const kTLSCryptoLibraryName;
extern const char* const kTLSLibraryName;

class TTLSLibrary;

// One server-side session over a connected non-blocking socket; the socket stays the caller's
// (closing it is the caller's job, after the session is destroyed).
class TTLSConnection {
public:
  TTLSConnection(std::shared_ptr<const TTLSLibrary> library, void* session);
  virtual ~TTLSConnection();
  TTLSConnection(const TTLSConnection&) = delete;
  TTLSConnection& operator=(const TTLSConnection&) = delete;

  // Call until the result is Done, Closed or Failed.
  TTLSResult Handshake();
  // Done with received > 0 bytes of plain text.
  TTLSResult Read(char* buffer, size_t size, size_t& received);
  // Done with sent > 0 bytes taken; the rest is the caller's to write again.
  TTLSResult Write(const char* data, size_t size, size_t& sent);
  // Decrypted bytes are waiting: read them before polling the socket, which may stay quiet.
  bool HasBufferedInput() const;
  // Best effort: sends the close notification without waiting for the peer's.
  void Shutdown();

private:
  TTLSResult Outcome(int returned);

  std::shared_ptr<const TTLSLibrary> FLibrary;
  void* FSession;
  // After a fatal error the session must not send its close notification.
  bool FBroken = false;
};

class TTLSServerContext {
public:
  // Loads the library and the PEM private key and certificate chain; TLS 1.2 and newer only, TLS
  // 1.2 with the ECDHE suites of AES-GCM and ChaCha20-Poly1305 only.
  // Raises ETLSError with a clear text when the library is missing or a file does not load.
  TTLSServerContext(const std::string& keyFile, const std::string& certificateFile);
  ~TTLSServerContext();
  TTLSServerContext(const TTLSServerContext&) = delete;
  TTLSServerContext& operator=(const TTLSServerContext&) = delete;

  // A session over the connected socket, its handshake still to be driven.
  std::unique_ptr<TTLSConnection> Accept(intptr_t socket);

private:
  std::shared_ptr<const TTLSLibrary> FLibrary;
  void* FContext;
};
