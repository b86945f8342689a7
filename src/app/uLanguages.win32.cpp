#include "app/uLanguages.h"

#include "lib/Files.h"
#include "lib/SysUtils.h"
#include "services/uImageDecoding.h"
#include "ui/ImageLists.win32.h"
#include "ui/Menus.win32.h"

namespace {

// The flags of a menu filled without an image list; the menu shows them until the program ends.
TImageList& OwnFlags() {
  static TImageList flags;
  return flags;
}

// The flag's index in the list; -1 when the file cannot be read as a picture.
int AddFlag(TImageList& images, const std::string& fileName) {
  TRgbaImage picture;
  try {
    if (!DecodePNG(ReadFileToString(fileName), picture)) return -1;
  } catch (const Exception&) { return -1; }
  return images.AddPicture(picture);
}

}  // namespace

void TLanguages::FillMenu(TMenuItem& menuItem, TImageList* imageList) {
  TImageList& flags = imageList ? *imageList : OwnFlags();
  for (const TLanguageMenuItem& entry : MenuItems()) {
    TMenuItem::TCreateArgs args{.Caption = entry.Caption, .Tag = entry.Tag};
    if (entry.HowToTranslate) args.OnClick = [this] { HowToTranslateClicked(); };
    else if (entry.Tag >= 0) args.OnClick = [this, tag = entry.Tag] { MenuItemClicked(tag); };
    TMenuItem& item = menuItem.Add(args);
    if (entry.Checked) item.Action().SetChecked(true);
    if (entry.FlagFileName.empty()) continue;
    int flag = AddFlag(flags, entry.FlagFileName);
    if (flag < 0) continue;
    item.Action().SetImageIndex(flag);
    item.SetImages(&flags);
  }
}
