#include "services/uScreenCapture.h"

#include "lib/Files.h"

void SaveScreenshotToStreamPNG(std::string& stream) {
  TRgbImage image;
  CaptureScreen(image);
  EncodePNG(image, stream);
}

void SaveScreenshotToStreamJPEG(std::string& stream, uint8_t quality) {
  TRgbImage image;
  CaptureScreen(image);
  EncodeJPEG(image, quality, stream);
}

void SaveImageToFileJPEG(const TRgbImage& image, const std::string& fileName, uint8_t quality) {
  std::string bytes;
  // Encoding ends before the file is touched, so a failure here leaves an existing file alone.
  EncodeJPEG(image, quality, bytes);
  WriteFileAtomically(fileName, bytes);
}

void SaveScreenshotToFileJPEG(const std::string& fileName, uint8_t quality) {
  TRgbImage image;
  CaptureScreen(image);
  SaveImageToFileJPEG(image, fileName, quality);
}

bool TrySaveScreenshotToFileJPEG(const std::string& fileName, uint8_t quality) noexcept {
  try {
    SaveScreenshotToFileJPEG(fileName, quality);
    return true;
  } catch (...) { return false; }
}
