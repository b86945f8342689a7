// The pictures of the screen that the web interface serves. Capturing and encoding take a good
// part of a second, so they run on a thread of their own, one at a time, while the server goes on
// answering; every request within a second of a picture shares it.
#pragma once
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>

enum class TScreenshotFormat { PNG, JPEG };

class TWebScreenshots {
public:
  // The picture of the screen in a format, encoded; may raise.
  using TMaker = std::function<std::string(TScreenshotFormat format)>;

  // By default the whole screen (JPEG at quality 50); tests pass a maker of their own.
  explicit TWebScreenshots(TMaker maker = {}, std::chrono::milliseconds sharedFor = std::chrono::seconds(1));
  ~TWebScreenshots();  // waits for a capture under way
  TWebScreenshots(const TWebScreenshots&) = delete;
  TWebScreenshots& operator=(const TWebScreenshots&) = delete;

  // A picture in the format made less than sharedFor ago: returned at once (raising again what
  // that capture raised). Else none, and ready becomes ready once a capture finished: this
  // format's, started now unless one is under way, or the one under way, after which asking
  // again may start this format's.
  std::shared_ptr<const std::string> Take(TScreenshotFormat format, std::shared_future<void>& ready);

private:
  struct TPicture {
    std::shared_ptr<const std::string> Bytes;
    std::exception_ptr Error;
    std::chrono::steady_clock::time_point MadeAt;
    bool Made = false;
  };
  void Make(TScreenshotFormat format);

  TMaker FMaker;
  std::chrono::milliseconds FSharedFor;
  std::mutex FLock;
  TPicture FPictures[2];
  std::shared_future<void> FCapture;  // the capture under way or the last one
};
