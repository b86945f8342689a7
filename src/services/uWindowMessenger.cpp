#include "services/uWindowMessenger.h"

#include "lib/SysUtils.h"

TWindowMessenger::TWindowMessenger(TMessageHandler handler) : OnMessage(std::move(handler)) {
  FHandle =
      MessageLoop().CreateHiddenWindow([this](TMessage& message) { return OnMessage ? OnMessage(message) : false; });
  if (!FHandle) throw Exception("Failed to allocate a new window handle.");
}

TWindowMessenger::~TWindowMessenger() {
  if (FHandle) {
    MessageLoop().DestroyHiddenWindow(FHandle);
    FHandle = 0;
  }
}

bool TWindowMessenger::PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  return MessageLoop().PostMessage(FHandle, msg, wParam, lParam);
}
