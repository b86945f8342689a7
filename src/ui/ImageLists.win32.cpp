#include "ui/ImageLists.win32.h"

#include <commctrl.h>

#include "ui/Layout.h"

TImageList::~TImageList() {
  for (auto& [dpi, list] : FLists) ImageList_Destroy(list);
  for (auto& [key, bitmap] : FBitmaps) DeleteObject(bitmap);
}

int TImageList::Add(TIconLoader loader) {
  FLoaders.push_back(std::move(loader));
  for (auto& [dpi, list] : FLists) {
    HICON icon = FLoaders.back()(Size(dpi));
    ImageList_AddIcon(list, icon);
    if (icon) DestroyIcon(icon);
  }
  return Count() - 1;
}

int TImageList::AddIconResource(int resourceId) {
  return Add([resourceId](int size) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, size, size, 0));
  });
}

int TImageList::Size(int dpi) const { return ScaleToDpi(FDesignedSize, dpi); }

HIMAGELIST TImageList::Handle(int dpi) {
  HIMAGELIST& list = FLists[dpi];
  if (list) return list;
  int size = Size(dpi);
  list = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, Count(), 4);
  for (const TIconLoader& loader : FLoaders) {
    HICON icon = loader(size);
    ImageList_AddIcon(list, icon);
    if (icon) DestroyIcon(icon);
  }
  return list;
}

HICON TImageList::Icon(int index, int size) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FLoaders[index](size);
}

HBITMAP TImageList::MenuBitmap(int index, int dpi) {
  if (index < 0 || index >= Count()) return nullptr;
  HBITMAP& bitmap = FBitmaps[{index, dpi}];
  if (bitmap) return bitmap;
  int size = Size(dpi);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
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
