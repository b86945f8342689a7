#include "ui/ShortCuts.h"

namespace {

std::string KeyName(uint32_t key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  if (key >= vk::F1 && key < vk::F1 + 24) return "F" + std::to_string(key - vk::F1 + 1);
  switch (key) {
    case vk::Return:
      return "Enter";
    case vk::Escape:
      return "Esc";
    case vk::Space:
      return "Space";
    case vk::Tab:
      return "Tab";
    case vk::Back:
      return "BkSp";
    case vk::Up:
      return "Up";
    case vk::Down:
      return "Down";
    case vk::Left:
      return "Left";
    case vk::Right:
      return "Right";
    case vk::Insert:
      return "Ins";
    case vk::Delete:
      return "Del";
    case vk::Home:
      return "Home";
    case vk::End:
      return "End";
    case vk::PageUp:
      return "PgUp";
    case vk::PageDown:
      return "PgDn";
    default:
      return "";
  }
}

}  // namespace

std::string ShortCutToText(TShortCut shortCut) {
  std::string key = KeyName(shortCut & scKeyMask);
  // A key without a name gives empty text even with modifiers set, so a bare "Ctrl+" never comes
  // out.
  if (key.empty()) return "";
  std::string text;
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scAlt) text += "Alt+";
  return text + key;
}
