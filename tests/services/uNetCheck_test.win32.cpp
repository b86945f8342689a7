// The network probes for real, on loopback: a listening socket the test opens, a closed port and
// pings of this machine.
#include <gtest/gtest.h>

#include "services/uWinsock.win32.h"

#include <vector>

#include "services/uIcmpEcho.h"
#include "services/uNetCheck.h"
#include "services/uPing.h"
#include "services/uPortCheckService.h"
#include "support/Win32TestLoop.win32.h"

namespace {

// A TCP server listening on a free loopback port that the system picks.
class TListeningSocket {
public:
  TListeningSocket() {
    FSocket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof(local);
    if (bind(FSocket, reinterpret_cast<sockaddr*>(&local), size) == 0 && listen(FSocket, 4) == 0 &&
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&local), &size) == 0)
      FPort = ntohs(local.sin_port);
  }
  ~TListeningSocket() { Close(); }
  void Close() {
    if (FSocket != INVALID_SOCKET) closesocket(FSocket);
    FSocket = INVALID_SOCKET;
  }
  uint16_t Port() const { return FPort; }

private:
  TWinsockSession FWinsock;
  SOCKET FSocket = INVALID_SOCKET;
  uint16_t FPort = 0;
};

TEST(Win32NetCheck, ConnectFindsTheListeningSocketOpenAndTheClosedPortClosed) {
  TListeningSocket server;
  ASSERT_NE(server.Port(), 0);
  EXPECT_TRUE(CanConnectTo("127.0.0.1", server.Port(), 4000));
  EXPECT_TRUE(CanConnectTo("localhost", server.Port(), 4000));
  EXPECT_FALSE(CanListenOn(server.Port(), "127.0.0.1"));  // in use
  uint16_t port = server.Port();
  server.Close();
  EXPECT_FALSE(CanConnectTo("127.0.0.1", port, 4000));
  EXPECT_TRUE(CanListenOn(port, "127.0.0.1"));
  EXPECT_FALSE(CanListenOn(port, "192.0.2.1"));  // not this machine's
  EXPECT_FALSE(CanConnectTo("", port, 1000));
  EXPECT_FALSE(CanConnectTo("no-such-host.invalid", port, 1000));
}

TEST(Win32NetCheck, LocalAddressesAreDottedAddresses) {
  TStringArray list;
  GetLocalIPAddresses(list);
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[1], "127.0.0.1");
  for (const std::string& address : list) EXPECT_FALSE(IsInvalidIPv4Address(address)) << address;
}

TEST(Win32IcmpEcho, LoopbackAnswersAndUnresolvableHostsDoNot) {
  ASSERT_NO_THROW(LoadIcmpLibrary());
  EXPECT_GE(PingHost("127.0.0.1", 2000), 0);
  EXPECT_EQ(PingHost("", 2000), -1);
  EXPECT_EQ(PingHost("no-such-host.invalid", 2000), -1);
  TIPv4Address address;
  ASSERT_TRUE(ResolveHostIPv4("127.0.0.1", address));
  EXPECT_EQ(address, (TIPv4Address{127, 0, 0, 1}));
}

TEST(Win32ProbeWorkers, RealWorkersReportOnTheGuiThread) {
  std::vector<int32_t> pings;
  auto ping = CreatePingThread({"127.0.0.1", 2000}, [&](const TPingWorker::TResult& r) { pings.push_back(r.Value); });
  TListeningSocket server;
  std::vector<bool> ports;
  auto port = CreatePortCheckThread({"127.0.0.1", server.Port(), 2000},
                                    [&](const TPortCheckWorker::TResult& r) { ports.push_back(r.Value); });
  ping->Request();
  port->Request();
  ASSERT_TRUE(PumpUntil([&] { return !pings.empty() && !ports.empty(); }));
  EXPECT_GE(pings[0], 0);
  EXPECT_TRUE(ports[0]);
}

TEST(Win32ProbeWorkers, AStoppedConnectTestEndsSoonWhateverItsTimeLimit) {
  ASSERT_TRUE(PumpUntil([] { return RunningProbeThreads() == 0; }));  // earlier workers have ended
  bool reported = false;
  // A non-routable address: the connect waits for its whole time limit unless cancelled.
  auto port =
      CreatePortCheckThread({"10.255.255.1", 80, 600000}, [&](const TPortCheckWorker::TResult&) { reported = true; });
  port->Request();
  Sleep(300);  // the test begins; a result it may have posted meanwhile is not handled yet
  port.reset();
  EXPECT_TRUE(PumpUntil([] { return RunningProbeThreads() == 0; }));
  EXPECT_FALSE(reported);
}

}  // namespace
