// A hidden window whose every message goes to one handler.
#pragma once
#include <cstdint>

#include "services/uMessageLoop.h"

class TWindowMessenger {
public:
  // Raises Exception "Failed to allocate a new window handle." when no window can be made.
  explicit TWindowMessenger(TMessageHandler handler);
  ~TWindowMessenger();
  TWindowMessenger(const TWindowMessenger&) = delete;
  TWindowMessenger& operator=(const TWindowMessenger&) = delete;

  TWindowHandle Handle() const { return FHandle; }
  // Queues the message and returns at once; false when it could not be queued.
  bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam);

  // Every message of the window; messages it does not take get the default handling.
  TMessageHandler OnMessage;

private:
  TWindowHandle FHandle = 0;
};
