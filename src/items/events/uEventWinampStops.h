// The media-player event: triggered while the player does not play (stopped, or not running).
// The player is an outside program reached only through its main window (class "Winamp v1.x"),
// which is sent one play-status query at every check.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/uItemConfig.h"

struct TWinampStopsConfig {
  int32_t Seconds = 10;  // seconds between checks
};

// The player's answer to the play-status query.
struct TWinampStatus {
  enum class TReply : uint8_t { NotRunning, NoAnswer, Answered };
  TReply Reply = TReply::NotRunning;
  intptr_t Status = 0;  // with Answered: 1 playing, 3 paused, anything else (0) stopped
};

// The longest a check waits for the player's answer. The query is a message to another program's
// window on the GUI thread, so a hung player may hold the program up for this long at most.
constexpr uint32_t kWinampQueryTimeoutMs = 500;

class TZeEventWinampStops : public TZeConfigEvent<TWinampStopsConfig> {
public:
  // "Waited for H:MM:SS" since the start; the empty text while stopped.
  std::string GetStatusText() const override;
  // "Check every N seconds".
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  // Seconds of 0 or less become 1, and stay so in the settings. The first check comes one
  // interval after the start.
  void DoStart() override;
  // A player that does not answer in time leaves the flag as it is: it is not known to play or
  // to have stopped.
  void DoTimer() override;
};

// Whether the answer counts as stopped: not running, or any answer but playing (1) and paused
// (3); nothing is known of a player that did not answer.
std::optional<bool> IsWinampStopped(const TWinampStatus& status);

// Finds the player's main window and asks it, waiting at most TimeoutMs for the answer.
TWinampStatus QueryWinampStatus(uint32_t timeoutMs);

// Installs the query that every media-player event asks with and returns the one it replaces;
// an empty one restores QueryWinampStatus.
using TWinampQuery = std::function<TWinampStatus(uint32_t timeoutMs)>;
TWinampQuery SetWinampQuery(TWinampQuery query);
