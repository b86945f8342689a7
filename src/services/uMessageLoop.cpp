#include "services/uMessageLoop.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {
IMessageLoop* currentLoop = nullptr;
std::function<void(const std::string&)> escapedExceptionHandler;
}  // namespace

IMessageLoop& MessageLoop() {
  if (!currentLoop) throw std::logic_error("No message loop is installed");
  return *currentLoop;
}

IMessageLoop* SetMessageLoop(IMessageLoop* loop) {
  IMessageLoop* previous = currentLoop;
  currentLoop = loop;
  return previous;
}

void HandleEscapedException() {
  std::string message;
  try {
    throw;
  } catch (const std::exception& e) { message = e.what(); } catch (...) {
    message = "Unknown error";
  }
  if (escapedExceptionHandler) {
    try {
      escapedExceptionHandler(message);
      return;
    } catch (...) {}
  }
  std::fprintf(stderr, "%s\n", message.c_str());
}

void SetEscapedExceptionHandler(std::function<void(const std::string& message)> handler) {
  escapedExceptionHandler = std::move(handler);
}
