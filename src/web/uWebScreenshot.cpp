#include "web/uWebScreenshot.h"

#include "services/uScreenCapture.h"

namespace {

constexpr uint8_t kJpegQuality = 50;

std::string CaptureScreenAs(TScreenshotFormat format) {
  std::string bytes;
  if (format == TScreenshotFormat::JPEG) SaveScreenshotToStreamJPEG(bytes, kJpegQuality);
  else SaveScreenshotToStreamPNG(bytes);
  return bytes;
}

}  // namespace

TWebScreenshots::TWebScreenshots(TMaker maker, std::chrono::milliseconds sharedFor)
    : FMaker(maker ? std::move(maker) : TMaker(CaptureScreenAs)), FSharedFor(sharedFor) {}

TWebScreenshots::~TWebScreenshots() {
  if (FCapture.valid()) FCapture.wait();
}

std::shared_ptr<const std::string> TWebScreenshots::Take(TScreenshotFormat format, std::shared_future<void>& ready) {
  std::lock_guard<std::mutex> hold(FLock);
  const TPicture& picture = FPictures[static_cast<int>(format)];
  if (picture.Made && std::chrono::steady_clock::now() - picture.MadeAt < FSharedFor) {
    if (picture.Error) std::rethrow_exception(picture.Error);
    return picture.Bytes;
  }
  bool underWay = FCapture.valid() && FCapture.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  if (!underWay) FCapture = std::async(std::launch::async, [this, format] { Make(format); }).share();
  ready = FCapture;
  return nullptr;
}

void TWebScreenshots::Make(TScreenshotFormat format) {
  TPicture made;
  try {
    made.Bytes = std::make_shared<const std::string>(FMaker(format));
  } catch (...) { made.Error = std::current_exception(); }
  made.MadeAt = std::chrono::steady_clock::now();
  made.Made = true;
  std::lock_guard<std::mutex> hold(FLock);
  FPictures[static_cast<int>(format)] = std::move(made);
}
