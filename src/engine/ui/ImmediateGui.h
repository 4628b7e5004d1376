#pragma once
// The immediate-mode GUI pass for developer overlays: every frame, after the updates (the end-of-frame
// slot), the pass starts afresh and runs each registered drawer, which places its controls for that
// pass; the renderer paints the pass's draw list over the frame. A drawer whose owner is gone is
// dropped.
//
// Coordinates are screen pixels from the top-left corner. Controls read this frame's pointer (finger
// 0, else the left mouse button), wheel, editing keys and typed text from Input. A button fires when a
// press that began on it ends on it. A text field takes the keyboard when pressed and keeps it until
// Return (which confirms it) or a press elsewhere. A window's title bar drags it within its bounds. A
// scroll view shifts and clips what is placed inside it and scrolls with the wheel over it.
// Touches that begin over a control of the last pass do not reach the canvases beneath, and the event
// system counts them as over the interface (IsPointerOverGameObject), so the scene's pickers skip them.
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"

namespace engine {

struct GuiLabelStyle {
  int fontSize = 14;
  Color color = Color::white();
  bool background = false;
  std::string font;  // a FontLibrary name; empty: the default face
};

struct GuiLabel {
  Rect rect;  // screen pixels, top-left origin
  std::string text;
  GuiLabelStyle style;
};

// One painted element of a pass.
struct GuiDrawItem {
  enum class Kind { Fill, Frame, Text };
  Kind kind = Kind::Fill;
  Rect rect;  // Text: the text's own box, measured
  Color color;
  std::string text;
  int fontSize = 14;
  std::string font;
  bool clipped = false;
  Rect clip;
};

class ImmediateGui {
 public:
  // Adding a drawer of the same owner and key again replaces it.
  static void AddDrawer(Action drawer);
  static void RemoveDrawer(const Action& drawer);

  // ---- controls (only inside a drawer)
  // Text from the rectangle's top-left corner. Colour tags <color=#rrggbb>…</color> colour their run.
  static void Label(Rect rect, std::string text, const GuiLabelStyle& style = {});
  static void Box(Rect rect, Color fill);
  // A box that also holds the touches that begin over it (a modal panel's backdrop).
  static void Shield(Rect rect, Color fill);
  static bool Button(Rect rect, const std::string& text, const GuiLabelStyle& style = {});
  // The value after this frame's press.
  static bool Toggle(Rect rect, bool value, const std::string& text, const GuiLabelStyle& style = {});
  // Edits `text` while it has the keyboard; true on the frame Return confirms it.
  static bool TextField(const std::string& id, Rect rect, std::string& text, const GuiLabelStyle& style = {});
  static bool HasKeyboard(const std::string& id);
  // One button per name in `columns` columns; the chosen index after this frame's press.
  static int SelectionGrid(Rect rect, int selected, const std::vector<std::string>& names, int columns,
                           const GuiLabelStyle& style = {});
  // A window's frame and title bar; `rect` moves while its title bar is dragged, kept inside `bounds`.
  static constexpr float kTitleHeight = 28;
  static void Window(const std::string& id, Rect& rect, const std::string& title, Rect bounds,
                     const GuiLabelStyle& style = {});
  // Controls placed until EndScrollView are relative to the view's top-left, shifted up by `scrollY`
  // and clipped to the view; the wheel over the view scrolls within the content's height.
  static void BeginScrollView(Rect view, float contentHeight, float& scrollY);
  static void EndScrollView();

  // Width and line height of a text at a size.
  static Vector2 MeasureText(const std::string& text, int fontSize, const std::string& font = "");

  // ---- the last pass
  static const std::vector<GuiLabel>& Labels();  // in drawing order
  static const std::vector<GuiDrawItem>& DrawList();
  // Whether a point (screen pixels from the bottom-left, as Input counts them) lies on a control or
  // window of the last pass.
  static bool Covers(Vector2 screenPoint);

  // Runs one pass now (the frame hook calls this).
  static void RunPass();
  static void Reset();
};

}  // namespace engine
