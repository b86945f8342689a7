/*
 * Plays the client's side of one TLS session with OpenSSL functions looked up by name at run time.
 * Both public functions go through RunClient, which pins a context to one version, shakes hands on
 * the caller's socket, writes the request, collects the reply and frees what it made. A failed
 * handshake is reported in the outcome, while a missing function or an unusable cipher list raises
 * std::runtime_error.
 */
#include "support/TLSClient.h"

#include <algorithm>
#include <stdexcept>

#include "lib/SharedLibrary.h"
#include "web/uTLS.h"

namespace {

// OpenSSL's headers offer these two settings as macros over SSL_CTX_ctrl, so there is no function
// to look up and the command numbers are needed.
constexpr int kControlSetMinProtocolVersion = 123;
constexpr int kControlSetMaxProtocolVersion = 124;

// The constructor finds every function or throws, so callers need no null checks. The members
// carry OpenSSL's own names, with contexts and sessions as plain void pointers.
class TClientLibrary {
public:
  TClientLibrary() : FCrypto(kTLSCryptoLibraryName), FSSL(kTLSLibraryName) {
    Resolve(FCrypto, "ERR_get_error", ERR_get_error);
    Resolve(FCrypto, "ERR_error_string_n", ERR_error_string_n);
    Resolve(FSSL, "TLS_client_method", TLS_client_method);
    Resolve(FSSL, "SSL_CTX_new", SSL_CTX_new);
    Resolve(FSSL, "SSL_CTX_free", SSL_CTX_free);
    Resolve(FSSL, "SSL_CTX_ctrl", SSL_CTX_ctrl);
    Resolve(FSSL, "SSL_CTX_set_security_level", SSL_CTX_set_security_level);
    Resolve(FSSL, "SSL_CTX_set_cipher_list", SSL_CTX_set_cipher_list);
    Resolve(FSSL, "SSL_new", SSL_new);
    Resolve(FSSL, "SSL_free", SSL_free);
    Resolve(FSSL, "SSL_set_fd", SSL_set_fd);
    Resolve(FSSL, "SSL_connect", SSL_connect);
    Resolve(FSSL, "SSL_version", SSL_version);
    Resolve(FSSL, "SSL_read_ex", SSL_read_ex);
    Resolve(FSSL, "SSL_write_ex", SSL_write_ex);
    Resolve(FSSL, "SSL_shutdown", SSL_shutdown);
  }

  unsigned long (*ERR_get_error)();
  void (*ERR_error_string_n)(unsigned long code, char* buffer, size_t size);
  const void* (*TLS_client_method)();
  void* (*SSL_CTX_new)(const void* method);
  void (*SSL_CTX_free)(void* context);
  long (*SSL_CTX_ctrl)(void* context, int command, long value, void* data);
  void (*SSL_CTX_set_security_level)(void* context, int level);
  int (*SSL_CTX_set_cipher_list)(void* context, const char* ciphers);
  void* (*SSL_new)(void* context);
  void (*SSL_free)(void* session);
  int (*SSL_set_fd)(void* session, int socket);
  int (*SSL_connect)(void* session);
  int (*SSL_version)(const void* session);
  int (*SSL_read_ex)(void* session, void* buffer, size_t size, size_t* received);
  int (*SSL_write_ex)(void* session, const void* data, size_t size, size_t* sent);
  int (*SSL_shutdown)(void* session);

private:
  // The cast takes its type from the member passed in, so a signature declared wrongly above goes
  // unnoticed by the compiler.
  template <typename TFunction>
  static void Resolve(const TSharedLibrary& library, const char* name, TFunction& function) {
    function = reinterpret_cast<TFunction>(library.Symbol(name));
    if (!function) throw std::runtime_error(std::string("the TLS library lacks ") + name);
  }

  // Declared first and therefore constructed first: the TLS library depends on the crypto library.
  TSharedLibrary FCrypto;
  TSharedLibrary FSSL;
};

TTLSClientOutcome RunClient(intptr_t socket, int version, const std::string& request, size_t replyLength,
                            const std::string& ciphers) {
  TClientLibrary library;
  TTLSClientOutcome outcome;
  void* context = library.SSL_CTX_new(library.TLS_client_method());
  // Level 0 lets the client offer old versions, so that refusing them is the server's doing.
  library.SSL_CTX_set_security_level(context, 0);
  // An empty list keeps the library's default suites.
  if (!ciphers.empty() && library.SSL_CTX_set_cipher_list(context, ciphers.c_str()) != 1)
    throw std::runtime_error("the TLS client knows no suite of " + ciphers);
  // The same version as minimum and maximum leaves the client nothing else to offer.
  library.SSL_CTX_ctrl(context, kControlSetMinProtocolVersion, version, nullptr);
  library.SSL_CTX_ctrl(context, kControlSetMaxProtocolVersion, version, nullptr);
  void* session = library.SSL_new(context);
  // SSL_free does not close a socket set this way; it stays the caller's.
  library.SSL_set_fd(session, static_cast<int>(socket));
  if (library.SSL_connect(session) == 1) {
    outcome.Connected = true;
    outcome.Version = library.SSL_version(session);
    size_t sent = 0;
    // An empty request goes straight to reading. On a blocking socket success means that the whole
    // request was written, so sent is not looked at.
    bool open = request.empty() || library.SSL_write_ex(session, request.data(), request.size(), &sent) == 1;
    std::string buffer(16384, '\0');
    while (open && outcome.Reply.size() < replyLength) {
      size_t received = 0;
      // Asks for no more than is still missing: for a reply of 20000 bytes, at most 16384 at
      // first.
      size_t wanted = std::min(buffer.size(), replyLength - outcome.Reply.size());
      open = library.SSL_read_ex(session, buffer.data(), wanted, &received) == 1;
      outcome.Reply.append(buffer.data(), received);
    }
    // Skipped after a failed read or write, because SSL_shutdown must not follow a fatal error.
    // The single call sends the close notification without waiting for the peer's.
    if (open) library.SSL_shutdown(session);
  } else if (unsigned long code = library.ERR_get_error()) {
    char text[256];
    library.ERR_error_string_n(code, text, sizeof text);
    outcome.Error = text;
  }
  library.SSL_free(session);
  library.SSL_CTX_free(context);
  return outcome;
}

}  // namespace

TTLSClientOutcome RunTLSClient(intptr_t socket, int version, const std::string& request, size_t replyLength) {
  return RunClient(socket, version, request, replyLength, {});
}

// The cipher list governs suites up to TLS 1.2 only, hence the fixed version. With a reply length
// of 0 the read loop never runs.
TTLSClientOutcome RunTLS12ClientOffering(intptr_t socket, const std::string& ciphers) {
  return RunClient(socket, kTLS12Version, {}, 0, ciphers);
}
