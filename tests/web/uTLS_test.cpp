/*
 * Runs the server side of a TLS connection against a peer on a loopback socket pair. A context
 * made from a private key and a certificate accepts a socket and yields the connection under test.
 * Handshakes, reads and writes go through Drive, which repeats a step for as long as it asks to
 * wait. Where a TLS client takes part, it runs on its own thread and its outcome is collected
 * after the server has done its share.
 */
#include "web/uTLS.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

#include "support/LoopbackSockets.h"
#include "support/TLSClient.h"

namespace {

using ::testing::HasSubstr;

// Prefix and name are joined with nothing between them, so a folder given in ZENTRIO_TLS_FIXTURES
// has to end with its delimiter.
std::string Fixture(const std::string& name) { return ZENTRIO_TLS_FIXTURES + name; }

TTLSServerContext MakeContext() { return TTLSServerContext(Fixture("key.pem"), Fixture("cert.pem")); }

// Repeats one step of the server's side while it asks to wait for the socket, as the web server's
// event loop does.
TTLSResult Drive(const TLoopbackSockets& sockets, const std::function<TTLSResult()>& step) {
  // The deadline is looked at only after a step has asked to wait, so the step runs at least once.
  // On timeout the caller gets WantRead or WantWrite back, which none of the tests accept, so a
  // stalled peer shows up as a failed check.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    TTLSResult result = step();
    if (result != TTLSResult::WantRead && result != TTLSResult::WantWrite) return result;
    if (std::chrono::steady_clock::now() > deadline) return result;
    sockets.WaitForServer(result == TTLSResult::WantWrite, 100);
  }
}

// Asks for no more than is still missing, so bytes past length stay in the connection for the next
// call. A result other than Done ends the loop early, and the shorter text then fails the caller's
// comparison.
std::string ReadExactly(const TLoopbackSockets& sockets, TTLSConnection& connection, size_t length) {
  std::string text;
  char buffer[4096];
  while (text.size() < length) {
    size_t received = 0;
    size_t wanted = std::min(sizeof buffer, length - text.size());
    TTLSResult result = Drive(sockets, [&] { return connection.Read(buffer, wanted, received); });
    if (result != TTLSResult::Done) break;
    text.append(buffer, received);
  }
  return text;
}

// Writes everything, handing the rest again after each partial write or wait.
bool WriteAll(const TLoopbackSockets& sockets, TTLSConnection& connection, const std::string& data) {
  size_t offset = 0;
  while (offset < data.size()) {
    size_t sent = 0;
    // The offset moves only after Done, so each repeat inside Drive offers the same pointer and
    // length.
    TTLSResult result = Drive(sockets, [&] { return connection.Write(data.data() + offset, data.size() - offset, sent); });
    if (result != TTLSResult::Done) return false;
    offset += sent;
  }
  return true;
}

TEST(TLSServerContext, LoadsAKeyWithItsCertificate) { EXPECT_NO_THROW(MakeContext()); }

TEST(TLSServerContext, RefusesFilesThatDoNotLoadWithTheFileNamed) {
  struct TCase {
    const char* Key;
    const char* Certificate;
    std::string Expected;
  };
  // Rows that keep cert.pem must blame the key file, the two that keep key.pem the certificate
  // file. garbage.pem stands in both places to show that its role decides the message.
  const TCase cases[] = {
      {"missing-key.pem", "cert.pem", "The private key file \"" + Fixture("missing-key.pem") + "\" could not be loaded: "},
      {"garbage.pem", "cert.pem", "The private key file \"" + Fixture("garbage.pem") + "\" could not be loaded: "},
      {"other-key.pem", "cert.pem", "The private key file \"" + Fixture("other-key.pem") + "\" could not be loaded: "},
      // Refused without asking anybody for the pass phrase.
      {"encrypted-key.pem", "cert.pem", "The private key file \"" + Fixture("encrypted-key.pem") + "\" could not be loaded: "},
      {"key.pem", "missing-cert.pem", "The certificate file \"" + Fixture("missing-cert.pem") + "\" could not be loaded: "},
      {"key.pem", "garbage.pem", "The certificate file \"" + Fixture("garbage.pem") + "\" could not be loaded: "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Key) + " " + c.Certificate);
    try {
      TTLSServerContext context(Fixture(c.Key), Fixture(c.Certificate));
      ADD_FAILURE() << "no error";
    } catch (const ETLSError& error) {
      EXPECT_THAT(error.Message(), HasSubstr(c.Expected));
      // The library's own reason follows.
      EXPECT_GT(error.Message().size(), c.Expected.size() + 10);
    }
  }
}

TEST(TLSConnection, HandshakesAndCarriesDataBothWaysWithTLS12And13) {
  TTLSServerContext context = MakeContext();
  for (int version : {kTLS12Version, kTLS13Version}) {
    SCOPED_TRACE(version);
    TLoopbackSockets sockets;
    std::unique_ptr<TTLSConnection> connection = context.Accept(sockets.Server());
    const std::string request(3000, 'q');
    const std::string reply = "pong";
    // The launch policy forces a thread: a deferred client would first run at get(), while the
    // handshake below needs it to answer.
    auto client = std::async(std::launch::async, RunTLSClient, sockets.Client(), version, request, reply.size());

    EXPECT_EQ(Drive(sockets, [&] { return connection->Handshake(); }), TTLSResult::Done);
    // A short read leaves the rest of the record decrypted and waiting.
    EXPECT_EQ(ReadExactly(sockets, *connection, 10), request.substr(0, 10));
    // 10 of the 3000 bytes are taken. The other 2990 no longer show as readable on the socket, so
    // an event loop has to ask the connection for them.
    EXPECT_TRUE(connection->HasBufferedInput());
    EXPECT_EQ(ReadExactly(sockets, *connection, request.size() - 10), request.substr(10));
    EXPECT_FALSE(connection->HasBufferedInput());
    EXPECT_TRUE(WriteAll(sockets, *connection, reply));

    TTLSClientOutcome outcome = client.get();
    EXPECT_TRUE(outcome.Connected);
    EXPECT_EQ(outcome.Version, version);
    EXPECT_EQ(outcome.Reply, reply);
    // The client's close notification ends the session.
    char buffer[16];
    // Starts at 1 so that the check for 0 proves Read sets the count even when the session has
    // closed.
    size_t received = 1;
    EXPECT_EQ(Drive(sockets, [&] { return connection->Read(buffer, sizeof buffer, received); }), TTLSResult::Closed);
    EXPECT_EQ(received, 0u);
    connection->Shutdown();
  }
}

TEST(TLSConnection, WritesMoreThanTheSocketTakesAtOnce) {
  TTLSServerContext context = MakeContext();
  TLoopbackSockets sockets;
  std::unique_ptr<TTLSConnection> connection = context.Accept(sockets.Server());
  std::string data(4 << 20, '\0');
  // Steps of 7 pass through all 26 letters before repeating (a, h, o, v, c and so on), so
  // neighbouring bytes differ and shifted data shows.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i * 7 % 26);
  auto client = std::async(std::launch::async, RunTLSClient, sockets.Client(), kTLS13Version, "", data.size());

  ASSERT_EQ(Drive(sockets, [&] { return connection->Handshake(); }), TTLSResult::Done);
  EXPECT_TRUE(WriteAll(sockets, *connection, data));
  TTLSClientOutcome outcome = client.get();
  // Compared inside EXPECT_TRUE so that a mismatch prints a byte count and not two strings of
  // 4194304 characters.
  EXPECT_TRUE(outcome.Reply == data) << outcome.Reply.size() << " bytes arrived";
}

TEST(TLSConnection, RefusesTLS11) {
  TTLSServerContext context = MakeContext();
  TLoopbackSockets sockets;
  std::unique_ptr<TTLSConnection> connection = context.Accept(sockets.Server());
  auto client = std::async(std::launch::async, RunTLSClient, sockets.Client(), kTLS11Version, "hello", 1);

  EXPECT_EQ(Drive(sockets, [&] { return connection->Handshake(); }), TTLSResult::Failed);
  connection->Shutdown();
  connection.reset();
  TTLSClientOutcome outcome = client.get();
  EXPECT_FALSE(outcome.Connected);
  // Refused for its version, not for a want of ciphers or signatures.
  EXPECT_THAT(outcome.Error, HasSubstr("alert protocol version"));
}

TEST(TLSConnection, FailsAPlainHTTPRequest) {
  TTLSServerContext context = MakeContext();
  TLoopbackSockets sockets;
  std::unique_ptr<TTLSConnection> connection = context.Accept(sockets.Server());
  // No client thread is needed, as the whole request is sent before the handshake starts. A TLS
  // record opens with its type, 22 for a handshake, whereas this text opens with 'G', which is 71.
  ASSERT_TRUE(sockets.SendFromClient("GET / HTTP/1.1\r\nHost: localhost\r\n\r\n"));
  EXPECT_EQ(Drive(sockets, [&] { return connection->Handshake(); }), TTLSResult::Failed);
}

}  // namespace
