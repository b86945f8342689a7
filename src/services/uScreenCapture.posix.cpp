/*
 * Raises on every capture, leaving the bitmap as it was.
 */
#include "services/uScreenCapture.h"

void CaptureScreen(TRgbImage& bitmap) { throw EScreenCapture("Screen capture is available on Windows only"); }
