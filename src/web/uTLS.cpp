#include "web/uTLS.h"

#include "lib/SharedLibrary.h"

#if defined(_WIN64)
// The 64-bit case is tested first, because _WIN32 is defined on 64-bit Windows as well.
const char* const kTLSCryptoLibraryName = "libcrypto-3-x64.dll";
const char* const kTLSLibraryName = "libssl-3-x64.dll";
#elif defined(_WIN32)
const char* const kTLSCryptoLibraryName = "libcrypto-3.dll";
const char* const kTLSLibraryName = "libssl-3.dll";
#else
const char* const kTLSCryptoLibraryName = "libcrypto.so.3";
const char* const kTLSLibraryName = "libssl.so.3";
#endif

namespace {

// Values of the library's interface (major version 3).
constexpr int kFileTypePEM = 1;
constexpr int kControlMode = 33;
constexpr int kControlSetMinProtocolVersion = 123;
constexpr long kTLS12Version = 0x0303;
// Write returns what it took, and a retry may pass the rest from another address.
constexpr long kModePartialWrites = 0x1 | 0x2;
// A peer that closes its socket without a close notification ends the session normally.
constexpr uint64_t kOptionIgnoreUnexpectedEOF = uint64_t(1) << 7;
// TLS 1.2 offers forward secrecy and authenticated encryption only; TLS 1.3 keeps the library's
// own suites, which all do.
constexpr const char* kTLS12Ciphers = "ECDHE+AESGCM:ECDHE+CHACHA20:!aNULL";
constexpr int kErrorNone = 0;
constexpr int kErrorWantRead = 2;
constexpr int kErrorWantWrite = 3;
constexpr int kErrorZeroReturn = 6;

// Encrypted keys are refused instead of prompting for a pass phrase on a console.
int NoPassPhrase(char*, int, int, void*) { return 0; }

}  // namespace

// The functions of the two libraries that the layer calls; the library's objects are opaque.
class TTLSLibrary {
public:
  TTLSLibrary() : FCrypto(kTLSCryptoLibraryName), FSSL(kTLSLibraryName) {
    if (!FCrypto.Loaded() || !FSSL.Loaded())
      throw ETLSError(
          Format("The TLS library could not be loaded: HTTPS needs %s and %s (OpenSSL 3) beside the "
                 "program or on the system's search path.",
                 {kTLSLibraryName, kTLSCryptoLibraryName}));
    Resolve(FCrypto, "ERR_get_error", ERR_get_error);
    Resolve(FCrypto, "ERR_error_string_n", ERR_error_string_n);
    Resolve(FCrypto, "ERR_clear_error", ERR_clear_error);
    Resolve(FSSL, "TLS_server_method", TLS_server_method);
    Resolve(FSSL, "SSL_CTX_new", SSL_CTX_new);
    Resolve(FSSL, "SSL_CTX_free", SSL_CTX_free);
    Resolve(FSSL, "SSL_CTX_ctrl", SSL_CTX_ctrl);
    Resolve(FSSL, "SSL_CTX_set_options", SSL_CTX_set_options);
    Resolve(FSSL, "SSL_CTX_set_cipher_list", SSL_CTX_set_cipher_list);
    Resolve(FSSL, "SSL_CTX_set_default_passwd_cb", SSL_CTX_set_default_passwd_cb);
    Resolve(FSSL, "SSL_CTX_use_certificate_chain_file", SSL_CTX_use_certificate_chain_file);
    Resolve(FSSL, "SSL_CTX_use_PrivateKey_file", SSL_CTX_use_PrivateKey_file);
    Resolve(FSSL, "SSL_CTX_check_private_key", SSL_CTX_check_private_key);
    Resolve(FSSL, "SSL_new", SSL_new);
    Resolve(FSSL, "SSL_free", SSL_free);
    Resolve(FSSL, "SSL_set_fd", SSL_set_fd);
    Resolve(FSSL, "SSL_accept", SSL_accept);
    Resolve(FSSL, "SSL_read_ex", SSL_read_ex);
    Resolve(FSSL, "SSL_write_ex", SSL_write_ex);
    Resolve(FSSL, "SSL_get_error", SSL_get_error);
    Resolve(FSSL, "SSL_pending", SSL_pending);
    Resolve(FSSL, "SSL_shutdown", SSL_shutdown);
  }

  // The texts of the errors queued on this thread, which the queue then forgets.
  std::string TakeErrors() const {
    std::string texts;
    // ERR_get_error removes the oldest entry and returns 0 once the queue is empty, which ends the
    // loop.
    while (unsigned long code = ERR_get_error()) {
      char text[256];
      // Cuts a longer text to the buffer and ends it with a zero.
      ERR_error_string_n(code, text, sizeof text);
      texts += texts.empty() ? "" : "; ";
      texts += text;
    }
    return texts.empty() ? "no details" : texts;
  }

  unsigned long (*ERR_get_error)();
  void (*ERR_error_string_n)(unsigned long code, char* buffer, size_t size);
  void (*ERR_clear_error)();
  const void* (*TLS_server_method)();
  void* (*SSL_CTX_new)(const void* method);
  void (*SSL_CTX_free)(void* context);
  long (*SSL_CTX_ctrl)(void* context, int command, long value, void* data);
  uint64_t (*SSL_CTX_set_options)(void* context, uint64_t options);
  int (*SSL_CTX_set_cipher_list)(void* context, const char* ciphers);
  void (*SSL_CTX_set_default_passwd_cb)(void* context, int (*callback)(char*, int, int, void*));
  int (*SSL_CTX_use_certificate_chain_file)(void* context, const char* file);
  int (*SSL_CTX_use_PrivateKey_file)(void* context, const char* file, int type);
  int (*SSL_CTX_check_private_key)(const void* context);
  void* (*SSL_new)(void* context);
  void (*SSL_free)(void* session);
  int (*SSL_set_fd)(void* session, int socket);
  int (*SSL_accept)(void* session);
  int (*SSL_read_ex)(void* session, void* buffer, size_t size, size_t* received);
  int (*SSL_write_ex)(void* session, const void* data, size_t size, size_t* sent);
  int (*SSL_get_error)(const void* session, int returned);
  int (*SSL_pending)(const void* session);
  int (*SSL_shutdown)(void* session);

private:
  template <typename TFunction>
  static void Resolve(const TSharedLibrary& library, const char* name, TFunction& function) {
    function = reinterpret_cast<TFunction>(library.Symbol(name));
    if (!function) throw ETLSError(Format("The TLS library has no function %s: HTTPS needs OpenSSL 3.", {name}));
  }

  // Members are built in the order of declaration: libcrypto is loaded before libssl, which
  // depends on it, and they are released in reverse.
  TSharedLibrary FCrypto;
  TSharedLibrary FSSL;
};

TTLSServerContext::TTLSServerContext(const std::string& keyFile, const std::string& certificateFile)
    : FLibrary(std::make_shared<const TTLSLibrary>()) {
  const TTLSLibrary& library = *FLibrary;
  library.ERR_clear_error();
  FContext = library.SSL_CTX_new(library.TLS_server_method());
  if (!FContext) throw ETLSError("The TLS context could not be created: " + library.TakeErrors());
  try {
    if (library.SSL_CTX_ctrl(FContext, kControlSetMinProtocolVersion, kTLS12Version, nullptr) != 1)
      throw ETLSError("The TLS context refuses TLS 1.2: " + library.TakeErrors());
    if (library.SSL_CTX_set_cipher_list(FContext, kTLS12Ciphers) != 1)
      throw ETLSError("The TLS context refuses its cipher suites: " + library.TakeErrors());
    library.SSL_CTX_ctrl(FContext, kControlMode, kModePartialWrites, nullptr);
    library.SSL_CTX_set_options(FContext, kOptionIgnoreUnexpectedEOF);
    library.SSL_CTX_set_default_passwd_cb(FContext, NoPassPhrase);
    // The certificate first, so that a key that does not belong to it is refused with its file.
    if (library.SSL_CTX_use_certificate_chain_file(FContext, certificateFile.c_str()) != 1)
      throw ETLSError(
          Format("The certificate file \"%s\" could not be loaded: %s", {certificateFile, library.TakeErrors()}));
    if (library.SSL_CTX_use_PrivateKey_file(FContext, keyFile.c_str(), kFileTypePEM) != 1 ||
        library.SSL_CTX_check_private_key(FContext) != 1)
      throw ETLSError(Format("The private key file \"%s\" could not be loaded: %s", {keyFile, library.TakeErrors()}));
  } catch (...) {
    library.SSL_CTX_free(FContext);
    throw;
  }
}

// OpenSSL counts references to a context and its sessions hold one, so connections may outlive
// this object.
TTLSServerContext::~TTLSServerContext() { FLibrary->SSL_CTX_free(FContext); }

// Binds a new session to the socket without exchanging data yet; Handshake has to follow before
// application data can flow.
std::unique_ptr<TTLSConnection> TTLSServerContext::Accept(intptr_t socket) {
  const TTLSLibrary& library = *FLibrary;
  library.ERR_clear_error();
  void* session = library.SSL_new(FContext);
  if (!session) throw ETLSError("The TLS session could not be created: " + library.TakeErrors());
  // The library keeps Windows sockets in an int, as their values allow.
  if (library.SSL_set_fd(session, static_cast<int>(socket)) != 1) {
    // Collected before SSL_free, which could disturb the queue.
    std::string errors = library.TakeErrors();
    library.SSL_free(session);
    throw ETLSError("The TLS session could not take its socket: " + errors);
  }
  return std::make_unique<TTLSConnection>(FLibrary, session);
}

TTLSConnection::TTLSConnection(std::shared_ptr<const TTLSLibrary> library, void* session)
    : FLibrary(std::move(library)), FSession(session) {}

// A descriptor given with SSL_set_fd is not closed by this, so closing the socket remains a
// separate step.
TTLSConnection::~TTLSConnection() { FLibrary->SSL_free(FSession); }

// Must directly follow the failed call on the same thread, because SSL_get_error also looks at the
// thread's error queue. That is why the callers clear the queue first: a leftover error could make
// a mere wait for data look like a failure.
TTLSResult TTLSConnection::Outcome(int returned) {
  switch (FLibrary->SSL_get_error(FSession, returned)) {
    case kErrorNone:
      return TTLSResult::Done;
    case kErrorWantRead:
      return TTLSResult::WantRead;
    case kErrorWantWrite:
      return TTLSResult::WantWrite;
    case kErrorZeroReturn:
      // The peer ended the session, by a close notification or, through the option set on the
      // context, by just closing its socket.
      return TTLSResult::Closed;
    default:
      // OpenSSL forbids SSL_shutdown after a fatal error, and Shutdown checks this flag.
      FBroken = true;
      FLibrary->ERR_clear_error();
      return TTLSResult::Failed;
  }
}

TTLSResult TTLSConnection::Handshake() {
  FLibrary->ERR_clear_error();
  // A call repeated after WantRead or WantWrite goes on where the handshake stopped.
  int returned = FLibrary->SSL_accept(FSession);
  return returned == 1 ? TTLSResult::Done : Outcome(returned);
}

TTLSResult TTLSConnection::Read(char* buffer, size_t size, size_t& received) {
  received = 0;
  if (size == 0) return TTLSResult::Done;
  FLibrary->ERR_clear_error();
  int returned = FLibrary->SSL_read_ex(FSession, buffer, size, &received);
  if (returned == 1) return TTLSResult::Done;
  // Keeps received at 0 for each result other than Done, so a caller can add it without looking at
  // the result.
  received = 0;
  return Outcome(returned);
}

TTLSResult TTLSConnection::Write(const char* data, size_t size, size_t& sent) {
  sent = 0;
  if (size == 0) return TTLSResult::Done;
  FLibrary->ERR_clear_error();
  // Done may cover just a part: of 40000 bytes one call may take a single record of 16384, and the
  // caller then offers the other 23616. After WantRead or WantWrite the same bytes have to be
  // offered again.
  int returned = FLibrary->SSL_write_ex(FSession, data, size, &sent);
  if (returned == 1) return TTLSResult::Done;
  sent = 0;
  return Outcome(returned);
}

// Bytes already decrypted no longer make the socket readable. If a record of 1000 bytes is read
// with a buffer of 400, the other 600 wait here, so a caller has to ask this before it waits on
// the socket.
bool TTLSConnection::HasBufferedInput() const { return FLibrary->SSL_pending(FSession) > 0; }

void TTLSConnection::Shutdown() {
  if (FBroken) return;
  FLibrary->ERR_clear_error();
  // Sends the close notification without waiting for the peer's. The result is not used, and the
  // queue is cleared so that no error remains for another session on this thread.
  FLibrary->SSL_shutdown(FSession);
  FLibrary->ERR_clear_error();
}
