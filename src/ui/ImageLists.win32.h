// Pictures for tool bars, menus, the tray icon and image controls. Each image is kept as a way
// to load it at any size, so every DPI gets sharp pictures rather than stretched ones.
#pragma once
#include <functional>
#include <map>
#include <vector>

#include "lib/WinApi.win32.h"
#include <commctrl.h>

struct TRgbaImage;

class TImageList {
public:
  explicit TImageList(int designedSize = 16) : FDesignedSize(designedSize) {}
  ~TImageList();
  TImageList(const TImageList&) = delete;
  TImageList& operator=(const TImageList&) = delete;

  // Returns a new icon of the given size in pixels, owned by the caller.
  using TIconLoader = std::function<HICON(int size)>;
  int Add(TIconLoader loader);
  // An icon resource of the program.
  int AddIconResource(int resourceId);
  // A picture (a flag), scaled to fit each size with its sides in proportion, centred.
  int AddPicture(const TRgbaImage& picture);
  int Count() const { return static_cast<int>(FLoaders.size()); }
  int Size(int dpi) const;

  // The system image list at the DPI (kept by this object).
  HIMAGELIST Handle(int dpi);
  // A new icon of the image at a size in pixels, owned by the caller; nullptr for a bad index.
  HICON Icon(int index, int size) const;
  // A premultiplied 32-bit bitmap of the image for menus (kept by this object).
  HBITMAP MenuBitmap(int index, int dpi);
  // Draws the image at a size in pixels; a disabled one faded to grey.
  void Draw(HDC dc, int index, int x, int y, int size, bool enabled) const;

private:
  // A new 32-bit bitmap holding every image side by side at the size; nullptr for none.
  HBITMAP Strip(int size) const;

  int FDesignedSize;
  std::vector<TIconLoader> FLoaders;
  std::map<int, HIMAGELIST> FLists;
  std::map<std::pair<int, int>, HBITMAP> FBitmaps;
};
