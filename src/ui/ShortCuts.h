// Keyboard shortcuts of menu items and actions: a virtual-key code with modifier bits.
#pragma once
#include <cstdint>
#include <string>

using TShortCut = uint32_t;  // 0: none
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
constexpr TShortCut scKeyMask = 0x0FFF;

// Virtual-key codes the program's shortcuts use (the Windows values).
namespace vk {
constexpr uint32_t Return = 0x0D, Escape = 0x1B, Space = 0x20, Up = 0x26, Down = 0x28, Left = 0x25, Right = 0x27,
                   Insert = 0x2D, Delete = 0x2E, Home = 0x24, End = 0x23, PageUp = 0x21, PageDown = 0x22, Tab = 0x09,
                   Back = 0x08, F1 = 0x70;
}

constexpr TShortCut ShortCut(uint32_t key, TShortCut modifiers = 0) { return (key & scKeyMask) | modifiers; }

// "Ctrl+N", "Shift+Ctrl+S", "F5", "Ins", "Ctrl+Del", "Ctrl+Up"; empty for 0.
std::string ShortCutToText(TShortCut shortCut);
