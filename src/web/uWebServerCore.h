// The working part of TWebServer while it listens: the listening socket and the connections,
// served in passes of one wait each.
#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "web/uHttpConnection.h"
#include "web/uWebServer.h"
#include "web/uWebSockets.h"
#include "web/uWebTransport.h"

struct TWebPeer;

class TWebServerCore {
public:
  TWebServerCore(TWebServer& server, TSocketHandle listener);
  ~TWebServerCore();  // closes every connection and the listening socket
  TWebServerCore(const TWebServerCore&) = delete;
  TWebServerCore& operator=(const TWebServerCore&) = delete;

  // Waits up to timeoutMs, then accepts, reads, answers and writes what is ready, and closes the
  // connections that ended, timed out or deliver their head too slowly.
  void Pass(int32_t timeoutMs);
  // Not forced: the answers already made are given one try to leave first.
  void CloseAll(bool forced);

private:
  void AcceptWaiting(uint64_t now);
  // Room for one more connection: at the cap the one slowest in delivering its head (or idle for
  // longest) is closed; false when every connection has an answer under way.
  bool MakeRoom(uint64_t now);
  // readable: the wait found input (or the channel holds some), so it is read first.
  void Serve(TWebPeer& peer, uint64_t now, bool readable);
  // A step of each TLS handshake that can go on, as far as this pass's budget goes: the longest
  // put off first. A connection whose handshake is done is served at once.
  void StepHandshakes(std::vector<TWebPeer*>& peers, uint64_t now);
  // One step while the budget lasts; false when the handshake is not done.
  bool Handshake(TWebPeer& peer);
  void Receive(TWebPeer& peer, uint64_t now);
  void Flush(TWebPeer& peer, uint64_t now);
  // The answer to a request, 503 past the cap of queued bytes, or none while it is postponed.
  std::string Respond(TWebPeer& peer, const THttpRequestHead& head);
  // Hands the postponed requests whose answer is ready to the handler again.
  void ResumeReady(uint64_t now);
  size_t QueuedBytes() const;
  bool Ends(const TWebPeer& peer, uint64_t now) const;

  TWebServer& FServer;
  TSocketHandle FListener;
  std::vector<std::unique_ptr<TWebPeer>> FPeers;
  TWebRequestHandler FHandler;  // OnRequest, keeping a pending answer in FPending
  std::shared_future<void> FPending;
  THttpConnection::TRefusalWriter FRefuse;  // the server's page for a refused request
  uint64_t FPass = 0;
  int FHandshakesLeft = 0;
  bool FPutOff = false;  // a handshake step waits for the next pass
};
