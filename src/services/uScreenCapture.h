// Pictures of the whole screen as PNG or JPEG, into a stream of bytes or a JPEG file. Keeps no
// state; any thread may call it (the GUI thread for the screenshot action, the web server's
// thread for its picture of the screen).
#pragma once
#include <cstdint>
#include <string>

#include "lib/SysUtils.h"
#include "services/uImageEncoding.h"

class EScreenCapture : public Exception {
public:
  using Exception::Exception;
};

// Sizes Bitmap to the clip box of the screen's device context and fills it with what the screen
// shows there, layered windows included from Windows 2000 on. Raises EScreenCapture; on systems
// other than Windows it always does.
void CaptureScreen(TRgbImage& bitmap);

// A picture of the screen appended to Stream (the stream's position is its end).
void SaveScreenshotToStreamPNG(std::string& stream);
void SaveScreenshotToStreamJPEG(std::string& stream, uint8_t quality);
// Creates or replaces the file. The picture is written to a temporary file beside it that then
// takes its name, so a failed write never leaves a truncated picture (or loses the one before).
// A missing folder is not created. Raises EScreenCapture, EImageEncoding or EFileError.
void SaveScreenshotToFileJPEG(const std::string& fileName, uint8_t quality);
// SaveScreenshotToFileJPEG; false when it raised anything (the error itself is not reported).
bool TrySaveScreenshotToFileJPEG(const std::string& fileName, uint8_t quality) noexcept;

// The file step of SaveScreenshotToFileJPEG, for a picture taken before.
void SaveImageToFileJPEG(const TRgbImage& image, const std::string& fileName, uint8_t quality);
