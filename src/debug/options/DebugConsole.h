#pragma once
// The in-game debug console of the development and test builds, drawn by the immediate-mode GUI pass.
// A small button in the top-right corner ("调试") and F12 show or hide its panel: a draggable window
// that lists DebugOptions::Current().Options() by category in listing order (the default group
// first), each category a header that opens or closes it, each option its label and one control by
// kind: a toggle, a number, decimal or text field (typed, then confirmed with Return), a grid of value
// names, a read-only value, or a button. Shown values are read from the getters every pass. The panel
// scrolls with the wheel. Labels render their colour tags; control characters are not drawn.
//
// The scene entry starts it in the prepare and debug build modes, the story-test program too. Chinese
// labels need a face with CJK glyphs: the first installed face with Latin and CJK glyphs is used
// (WenQuanYi Micro Hei from fonts-wqy-microhei, among others), else the default face (with one warning).
#include <string>

#include "engine/scene/MathTypes.h"

class DebugConsole {
 public:
  static void Init();
  static bool IsInitialized();
  static void Reset();
  // Registers kFontName for the first CJK face found (once); the debug views' layouts use it too.
  static void RegisterFont();
  static void HidePanel();
  static void ShowPanel();
  static bool IsPanelShown();
  // Opens or closes one category's list (the header's press).
  static void SetCategoryOpen(const std::string& category, bool open);
  static void OpenAllCategories();

  // Where the opener sits (screen pixels from the top-left) and the panel's window now.
  static engine::Rect OpenerRect();
  static engine::Rect PanelRect();
  // The rectangle an option's control had in the last pass (screen pixels from the top-left, after
  // scrolling); empty when it was not shown.
  static engine::Rect ControlRect(const std::string& member);
  static constexpr const char* kFontName = "DebugConsoleFont";
  static constexpr const char* kDefaultGroupLabel = "默认";
};
