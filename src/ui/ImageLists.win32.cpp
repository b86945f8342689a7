/*
 * Renders icons at whatever pixel size is asked for from stored loader functions, instead of
 * scaling one fixed bitmap. Image lists are cached per DPI and menu bitmaps per index and DPI;
 * both are built on first request and belong to the object until its destructor. An icon's index
 * is its loader's position, which the image lists and menu bitmaps share. Icons made by loaders
 * are not cached: whoever requests one destroys it.
 */
#include "ui/ImageLists.win32.h"

#include <algorithm>
#include <commctrl.h>
#include <vector>

#include "services/uImageDecoding.h"
#include "ui/Layout.h"

namespace {

// A new 32-bit bitmap of width × height pixels, wholly clear, whose pixels (rows from the top)
// Pixels then points at.
HBITMAP ClearBitmap(int width, int height, uint32_t*& pixels) {
  // The negative height puts the top row first, and 32-bit rows need no padding, so pixel (x, y)
  // is at y * width + x. On failure the bitmap is null and the pixels must not be touched.
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  pixels = static_cast<uint32_t*>(bits);
  if (bitmap) std::fill(pixels, pixels + static_cast<size_t>(width) * height, 0u);
  return bitmap;
}

// A new icon of size × size pixels showing the picture as large as fits, centred on a clear
// ground; nearest-neighbour scaling keeps a small picture's edges sharp.
HICON IconOfPicture(const TRgbaImage& picture, int size) {
  // The length check, four bytes for each pixel, keeps the sampling below inside the vector.
  if (size <= 0 || picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() != static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height) * 4)
    return nullptr;
  int width = size, height = size;
  // The longer side fills the square: a 32 × 16 picture at size 24 becomes 24 × 12, with 6 clear
  // rows above. The minimum of 1 keeps a very thin picture from vanishing: 100 × 1 at size 16
  // would round to height 0.
  if (picture.Width >= picture.Height) height = std::max(1, size * picture.Height / picture.Width);
  else width = std::max(1, size * picture.Width / picture.Height);
  int left = (size - width) / 2, top = (size - height) / 2;
  uint32_t* pixels = nullptr;
  HBITMAP color = ClearBitmap(size, size, pixels);
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  HICON icon = nullptr;
  if (color && mask) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint8_t* rgba = &picture.Pixels[(static_cast<size_t>(y * picture.Height / height) * picture.Width +
                                               x * picture.Width / width) *
                                              4];
        // Reorders R, G, B, A bytes into a 0xAARRGGBB value; the colours are not multiplied by
        // alpha here.
        pixels[(top + y) * size + left + x] =
            (uint32_t{rgba[3]} << 24) | (uint32_t{rgba[0]} << 16) | (uint32_t{rgba[1]} << 8) | rgba[2];
      }
    ICONINFO parts{TRUE, 0, 0, mask, color};
    icon = CreateIconIndirect(&parts);
  }
  // The icon holds its own copies of both bitmaps, so they are released whether or not it was
  // created.
  if (color) DeleteObject(color);
  if (mask) DeleteObject(mask);
  return icon;
}

// A new monochrome mask of a 32-bit picture: set where the picture is wholly transparent.
HBITMAP TransparencyMask(HBITMAP picture) {
  DIBSECTION section{};
  // GetObjectW fills a whole DIBSECTION only for a DIB section; another bitmap, or null, gives no
  // direct access to pixels and ends here.
  if (GetObjectW(picture, sizeof section, &section) != sizeof section || section.dsBm.bmBitsPixel != 32) return nullptr;
  int width = section.dsBm.bmWidth, height = section.dsBm.bmHeight;
  // For example, a width of 40 needs three words, so 6 bytes.
  int stride = (width + 15) / 16 * 2;  // monochrome rows are whole 16-bit words
  std::vector<uint8_t> bits(static_cast<size_t>(stride) * height, 0);
  const auto* pixels = static_cast<const uint32_t*>(section.dsBm.bmBits);
  // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in the row's second byte.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((pixels[static_cast<size_t>(y) * width + x] >> 24) == 0) bits[y * stride + x / 8] |= 0x80 >> (x % 8);
  return CreateBitmap(width, height, 1, 1, bits.data());
}

}  // namespace

// Lays the icons side by side, icon i starting at x = i * size. A loader that yields no icon
// leaves its square clear, so the later ones keep their places. The caller deletes the bitmap.
HBITMAP TImageList::Strip(int size) const {
  if (FLoaders.empty()) return nullptr;
  int width = size * Count();
  uint32_t* pixels = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP strip = ClearBitmap(width, size, pixels);
  if (strip) {
    HGDIOBJ old = SelectObject(dc, strip);
    for (int i = 0; i < Count(); ++i)
      if (HICON icon = FLoaders[i](size)) {
        DrawIconEx(dc, i * size, 0, icon, size, size, 0, nullptr, DI_NORMAL);
        DestroyIcon(icon);
      }
    SelectObject(dc, old);
    // Drawn premultiplied; the list takes the colours as the icons hold them.
    for (size_t i = 0; i < static_cast<size_t>(width) * size; ++i) {
      uint32_t pixel = pixels[i], alpha = pixel >> 24;
      // Alpha 0 would divide by zero below, and at 255 the colours are already right.
      if (alpha == 0 || alpha == 255) continue;
      auto channel = [&](int shift) {
        // Undoes the multiplication with rounding: a channel of 64 at alpha 128 gives (64 * 255 +
        // 64) / 128 = 128. The cap stops a result above 255 from spilling into the next channel.
        return std::min(255u, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha) << shift;
      };
      pixels[i] = (alpha << 24) | channel(16) | channel(8) | channel(0);
    }
  }
  DeleteDC(dc);
  return strip;
}

TImageList::~TImageList() {
  for (auto& [dpi, list] : FLists) ImageList_Destroy(list);
  for (auto& [key, bitmap] : FBitmaps) DeleteObject(bitmap);
}

int TImageList::Add(TIconLoader loader) {
  FLoaders.push_back(std::move(loader));
  // Lists already built are extended in place, as their handles may be in use; a list built later
  // takes this icon from its loader. Menu bitmaps need nothing, being made per index on request.
  for (auto& [dpi, list] : FLists) {
    HICON icon = FLoaders.back()(Size(dpi));
    ImageList_AddIcon(list, icon);
    if (icon) DestroyIcon(icon);
  }
  return Count() - 1;
}

int TImageList::AddIconResource(int resourceId) {
  // Loaded without LR_SHARED, the icon is the caller's own and may be destroyed like those of
  // other loaders.
  return Add([resourceId](int size) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, size, size, 0));
  });
}

int TImageList::AddPicture(const TRgbaImage& picture) {
  // The lambda holds its own copy of the picture, so the caller's may go away.
  return Add([picture](int size) { return IconOfPicture(picture, size); });
}

int TImageList::Size(int dpi) const { return ScaleToDpi(FDesignedSize, dpi); }

HIMAGELIST TImageList::Handle(int dpi) {
  // The reference is to the cache entry itself, so assigning to it stores the list; an entry left
  // null by a failed creation is tried again next time.
  HIMAGELIST& list = FLists[dpi];
  if (list) return list;
  int size = Size(dpi);
  list = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, Count(), 4);
  // The images go in with one call: the list pays a round of work for each call that adds.
  if (HBITMAP strip = Strip(size)) {
    HBITMAP mask = TransparencyMask(strip);
    // The list cuts the strip into squares of its own width and copies them, so strip and mask can
    // be deleted straight after.
    ImageList_Add(list, strip, mask);
    if (mask) DeleteObject(mask);
    DeleteObject(strip);
  }
  return list;
}

HICON TImageList::Icon(int index, int size) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FLoaders[index](size);
}

// The bitmap stays the list's property and must not be deleted by the caller. Its pixels are left
// premultiplied, the form in which menus blend 32-bit bitmaps, so the conversion done in Strip is
// absent here.
HBITMAP TImageList::MenuBitmap(int index, int dpi) {
  if (index < 0 || index >= Count()) return nullptr;
  HBITMAP& bitmap = FBitmaps[{index, dpi}];
  if (bitmap) return bitmap;
  int size = Size(dpi);
  uint32_t* pixels = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  bitmap = ClearBitmap(size, size, pixels);
  if (bitmap) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    if (HICON icon = Icon(index, size)) {
      DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
      DestroyIcon(icon);
    }
    SelectObject(dc, old);
  }
  DeleteDC(dc);
  return bitmap;
}

void TImageList::Draw(HDC dc, int index, int x, int y, int size, bool enabled) const {
  // A bad index gives no icon, so nothing is drawn.
  HICON icon = Icon(index, size);
  if (!icon) return;
  if (enabled) {
    DrawIconEx(dc, x, y, icon, size, size, 0, nullptr, DI_NORMAL);
    DestroyIcon(icon);
    return;
  }
  uint32_t* pixels = nullptr;
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = ClearBitmap(size, size, pixels);
  if (bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    DrawIconEx(memory, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    // The premultiplied pixels become grey at half their opacity.
    for (int i = 0; i < size * size; ++i) {
      uint32_t pixel = pixels[i];
      // The weights add up to 100, so dividing by 200 halves the brightness along with the alpha,
      // which premultiplied pixels require: opaque white becomes grey 127 at alpha 127.
      uint32_t grey = (((pixel >> 16) & 0xFF) * 30 + ((pixel >> 8) & 0xFF) * 59 + (pixel & 0xFF) * 11) / 200;
      pixels[i] = ((pixel >> 25) << 24) | (grey << 16) | (grey << 8) | grey;
    }
    // The constant 255 adds no further fading; the alpha of each pixel alone decides.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, x, y, size, size, memory, 0, 0, size, size, blend);
    // The bitmap has to leave the device context before it can be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  DestroyIcon(icon);
}
