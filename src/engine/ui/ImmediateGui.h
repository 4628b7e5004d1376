#pragma once
// The immediate-mode GUI pass for developer overlays: every frame, after the updates (the end-of-frame
// slot), the pass starts afresh and runs each registered drawer, which places its labels for that
// pass. The labels of the last pass are kept for whoever shows them (tests read them; a window shows
// nothing of them yet). A drawer whose owner is gone is dropped.
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"

namespace engine {

struct GuiLabelStyle {
  int fontSize = 14;
  Color color = Color::white();
  bool background = false;
};

struct GuiLabel {
  Rect rect;  // screen pixels, top-left origin
  std::string text;
  GuiLabelStyle style;
};

class ImmediateGui {
 public:
  // Adding a drawer of the same owner and key again replaces it.
  static void AddDrawer(Action drawer);
  static void RemoveDrawer(const Action& drawer);
  // Only inside a drawer: places a label in the running pass.
  static void Label(Rect rect, std::string text, const GuiLabelStyle& style = {});
  // The labels of the last pass, in drawing order.
  static const std::vector<GuiLabel>& Labels();
  // Runs one pass now (the frame hook calls this).
  static void RunPass();
  static void Reset();
};

}  // namespace engine
