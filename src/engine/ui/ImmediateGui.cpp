/*
 * Runs an immediate-mode interface: once at the end of each frame RunPass reads the pointer and
 * calls the registered drawers, whose control calls append draw items and return clicks or new
 * values at once. Controls share one GuiState, which keeps the press, keyboard focus and window
 * drag between frames. Outside a pass the controls draw nothing and hand back the unchanged value
 * or false. Each control is placed through the innermost scroll view, if one is open. Controls
 * that take the pointer also record a cover, and Covers answers from the covers of the last
 * finished pass.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/base/ResetHooks.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/FontLibrary.h"

namespace engine {
namespace {

constexpr float kWheelStep = 40;  // pixels per wheel notch
const Color kButtonFill{0.24f, 0.25f, 0.30f, 0.95f};
const Color kButtonPressed{0.38f, 0.40f, 0.48f, 0.95f};
const Color kButtonChosen{0.20f, 0.42f, 0.70f, 0.95f};
const Color kFrame{0.62f, 0.64f, 0.70f, 1.0f};
const Color kFieldFill{0.08f, 0.08f, 0.10f, 0.95f};
const Color kFocusFrame{0.95f, 0.80f, 0.25f, 1.0f};
const Color kWindowFill{0.10f, 0.10f, 0.12f, 0.93f};
const Color kTitleFill{0.18f, 0.20f, 0.28f, 1.0f};

// One open scroll view. Its shift and clip already include the views around it, so the controls
// look at the last entry alone.
struct GuiScroll {
  Vector2 shift;  // added to a placed rectangle
  Rect clip;
};

struct GuiPointer {
  Vector2 pos;  // top-left pixels
  bool down = false, up = false, held = false;
};

// The labels, items, covers and scrolls are rebuilt by each pass; the drawers, press, keyboard and
// drag fields carry over from frame to frame.
struct GuiState {
  std::vector<Action> drawers;
  std::vector<GuiLabel> labels;
  std::vector<GuiDrawItem> items;
  // The first list fills up while drawers run; the second is the complete copy made when the pass
  // ends, so Covers does not see a half-built list.
  std::vector<Rect> covers, lastCovers;
  std::vector<GuiScroll> scrolls;
  GuiPointer pointer;
  // True from the press until the end of the pass that sees the release; pressStart has meaning
  // just while this is set.
  bool pressing = false;
  Vector2 pressStart;
  std::string keyboard;  // the text field that has the keyboard
  std::string dragging;  // the window whose title bar is held
  Vector2 dragOffset;
  bool inPass = false;
};

// The first use registers the frame and reset hooks, once per process. Both hooks come back
// through S(), so they must not run while this initializer is still working.
GuiState& S() {
  static GuiState* s = [] {
    auto* st = new GuiState();  // lives for the process; Reset() empties it
    Application::Get().AddHook(FrameSlot::EndOfFrame, "imgui", [](float) { ImmediateGui::RunPass(); });
    AddEngineResetHook("ImmediateGui", [] { ImmediateGui::Reset(); });
    return st;
  }();
  return *s;
}

// Flips between y counted from the bottom and from the top: with a height of 1080, row 0 becomes
// 1079 and row 1079 becomes 0.
Vector2 GuiFromScreen(Vector2 p) { return {p.x, static_cast<float>(Screen::height()) - 1.0f - p.y}; }

// This frame's pointer: finger 0 when a finger is down, else the left mouse button.
GuiPointer ReadGuiPointer() {
  GuiPointer p;
  for (const Touch& t : Input::touches()) {
    // Other fingers are ignored, so with finger 0 absent the mouse is read even while they touch.
    if (t.fingerId != 0) continue;
    p.pos = GuiFromScreen(t.position);
    p.down = t.phase == TouchPhase::Began;
    p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.held = !p.up;
    return p;
  }
  p.pos = GuiFromScreen(Input::mousePosition());
  p.down = Input::GetMouseButtonDown(0);
  p.up = Input::GetMouseButtonUp(0);
  p.held = Input::GetMouseButton(0);
  return p;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool GuiOverlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

Rect GuiIntersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give a size of zero, not a negative one.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A control's rectangle in screen pixels, and whether any of it shows.
Rect GuiPlace(Rect r) {
  GuiState& s = S();
  // Inside a scroll view, coordinates count from the top-left of its content. A view at y 100
  // scrolled by 30 has a shift of 70, so a control at y 50 lands at 120.
  if (!s.scrolls.empty()) {
    r.x += s.scrolls.back().shift.x;
    r.y += s.scrolls.back().shift.y;
  }
  return r;
}
bool GuiVisible(const Rect& placed) {
  const GuiState& s = S();
  return s.scrolls.empty() || GuiOverlaps(placed, s.scrolls.back().clip);
}
bool GuiPointInClip(Vector2 p) {
  const GuiState& s = S();
  return s.scrolls.empty() || s.scrolls.back().clip.Contains(p);
}

void GuiPush(GuiDrawItem item) {
  GuiState& s = S();
  // The clip is copied into the item because the scroll stack is already gone when the draw list
  // is read.
  if (!s.scrolls.empty()) {
    item.clipped = true;
    item.clip = s.scrolls.back().clip;
  }
  s.items.push_back(std::move(item));
}

void GuiCover(const Rect& placed) {
  GuiState& s = S();
  // Just the part showing through the scroll view covers, so the hidden rest of a control does not
  // hold back the pointer.
  s.covers.push_back(s.scrolls.empty() ? placed : GuiIntersect(placed, s.scrolls.back().clip));
}

// Runs of a label's text with their colours: <color=#rrggbb[aa]>…</color> colours its run; control
// characters are not drawn.
struct GuiRun {
  std::string text;
  Color color;
};
bool GuiParseHex(const std::string& hex, Color& out) {
  // Six digits leave alpha at 1 and eight set it; \"ff8000\" gives 1, 0.502 and 0. The output is
  // written only once all digits have been read, so a failed parse leaves it alone.
  if (hex.size() != 6 && hex.size() != 8) return false;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    int v = 0;
    for (int k = 0; k < 2; ++k) {
      const char ch = hex[i * 2 + k];
      const int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
      if (d < 0) return false;
      v = v * 16 + d;
    }
    c[i] = static_cast<float>(v) / 255.f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}
std::vector<GuiRun> GuiRuns(const std::string& text, Color base) {
  std::vector<GuiRun> runs;
  // The base colour sits at the bottom of the stack and nested tags go on top, so a closing tag
  // returns to the colour around it.
  std::vector<Color> stack{base};
  std::string cur;
  // Has to run before the stack changes, because the text gathered so far belongs to the colour
  // now on top.
  const auto flush = [&] {
    if (!cur.empty()) runs.push_back({cur, stack.back()});
    cur.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 8, "<color=#") == 0) {
      const size_t end = text.find('>', i);
      Color c;
      if (end != std::string::npos && GuiParseHex(text.substr(i + 8, end - i - 8), c)) {
        flush();
        stack.push_back(c);
        i = end + 1;
        continue;
      }
    }
    // A closing tag with no open one is not popped, which would lose the base colour; it is kept
    // as ordinary text, as is an opening tag whose colour cannot be read.
    if (text.compare(i, 8, "</color>") == 0 && stack.size() > 1) {
      flush();
      stack.pop_back();
      i += 8;
      continue;
    }
    const auto plain = [&](size_t at) {
      // Read as unsigned so the bytes of multi-byte UTF-8 characters, 0x80 and up, count as plain.
      const unsigned char ch = static_cast<unsigned char>(text[at]);
      return ch >= 0x20 && ch != 0x7f;
    };
    if (!plain(i)) {
      ++i;
      continue;
    }
    // The stretch up to the next tag or control character goes in at once.
    size_t end = i + 1;
    while (end < text.size() && text[end] != '<' && plain(end)) ++end;
    // At least one byte goes in, even a '<' that began no tag, so the loop moves on.
    cur.append(text, i, end - i);
    i = end;
  }
  flush();
  return runs;
}

// Places a text's runs from `at` (its box's top-left); returns the width taken.
float GuiText(Vector2 at, const std::string& text, const GuiLabelStyle& style, const Color& color) {
  float x = at.x;
  const float h = ImmediateGui::MeasureText("Ag", style.fontSize, style.font).y;
  for (GuiRun& run : GuiRuns(text, color)) {
    // Measured before the text is moved into the item below.
    const float w = ImmediateGui::MeasureText(run.text, style.fontSize, style.font).x;
    GuiDrawItem it;
    it.kind = GuiDrawItem::Kind::Text;
    it.rect = {x, at.y, w, h};
    it.color = run.color;
    it.text = std::move(run.text);
    it.fontSize = style.fontSize;
    it.font = style.font;
    GuiPush(std::move(it));
    x += w;
  }
  return x - at.x;
}

std::string GuiPlainText(const std::string& text) {
  std::string out;
  for (const GuiRun& r : GuiRuns(text, Color::white())) out += r.text;
  return out;
}

void GuiCentredText(const Rect& r, const std::string& text, const GuiLabelStyle& style) {
  // Measured without tags, so the centring goes by what is drawn. Text larger than the box sticks
  // out equally on both sides.
  const Vector2 size = ImmediateGui::MeasureText(GuiPlainText(text), style.fontSize, style.font);
  GuiText({r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2}, text, style, style.color);
}

void GuiFill(const Rect& r, Color c) { GuiPush({GuiDrawItem::Kind::Fill, r, c, {}, 0, {}, false, {}}); }
void GuiFrame(const Rect& r, Color c) { GuiPush({GuiDrawItem::Kind::Frame, r, c, {}, 0, {}, false, {}}); }

// Whether the press that ends this frame began and ended on `placed`.
bool GuiClicked(const Rect& placed) {
  const GuiState& s = S();
  // The press is still marked on the release frame because RunPass clears it after the drawers.
  // Both points are also tested against the clip, so the scrolled-away part of a control cannot be
  // clicked.
  return s.pointer.up && s.pressing && placed.Contains(s.pressStart) && placed.Contains(s.pointer.pos) &&
         GuiPointInClip(s.pressStart) && GuiPointInClip(s.pointer.pos);
}
bool GuiHeldOn(const Rect& placed) {
  const GuiState& s = S();
  // Sliding off the control ends the pressed look and sliding back restores it while the press
  // lasts.
  return s.pointer.held && s.pressing && placed.Contains(s.pressStart) && placed.Contains(s.pointer.pos);
}

}  // namespace

void ImmediateGui::AddDrawer(Action drawer) {
  GuiState& s = S();
  // Adding a drawer again moves it to the end: it still runs once per pass, but now last and so on
  // top.
  std::erase_if(s.drawers, [&](const Action& d) { return d.Matches(drawer); });
  s.drawers.push_back(std::move(drawer));
}

void ImmediateGui::RemoveDrawer(const Action& drawer) {
  std::erase_if(S().drawers, [&](const Action& d) { return d.Matches(drawer); });
}

Vector2 ImmediateGui::MeasureText(const std::string& text, int fontSize, const std::string& font) {
  const std::string face = font.empty() ? "DejaVuSans" : font;
  const float w = static_cast<float>(FontLibrary::MeasureWidth(face, fontSize, false, false, text));
  // The height is one line's skip, whatever the text holds.
  return {w, static_cast<float>(FontLibrary::GetMetrics(face, fontSize, false, false).lineSkip)};
}

void ImmediateGui::Label(Rect rect, std::string text, const GuiLabelStyle& style) {
  GuiState& s = S();
  if (!s.inPass) return;
  const Rect r = GuiPlace(rect);
  // Recorded before the visibility test and with its tags, so Labels() also lists labels scrolled
  // out of view.
  s.labels.push_back({r, text, style});
  if (!GuiVisible(r)) return;
  if (style.background) GuiFill(r, {0, 0, 0, 0.6f});
  GuiText(r.min(), text, style, style.color);
}

// Adds a fill but no cover, so the pointer still counts as free over it; Shield does both.
void ImmediateGui::Box(Rect rect, Color fill) {
  if (!S().inPass) return;
  const Rect r = GuiPlace(rect);
  if (GuiVisible(r)) GuiFill(r, fill);
}

void ImmediateGui::Shield(Rect rect, Color fill) {
  if (!S().inPass) return;
  const Rect r = GuiPlace(rect);
  if (!GuiVisible(r)) return;
  GuiFill(r, fill);
  GuiCover(r);
}

// Returns true in the one pass where the release completes a press on it. A button scrolled out of
// view is neither drawn nor clickable.
bool ImmediateGui::Button(Rect rect, const std::string& text, const GuiLabelStyle& style) {
  if (!S().inPass) return false;
  const Rect r = GuiPlace(rect);
  if (!GuiVisible(r)) return false;
  GuiFill(r, GuiHeldOn(r) ? kButtonPressed : kButtonFill);
  GuiFrame(r, kFrame);
  GuiCentredText(r, text, style);
  GuiCover(r);
  return GuiClicked(r);
}

// Keeps no state: the caller must store the returned value and pass it in next time. The whole
// rectangle reacts, not just the box, which is at most 22 pixels a side.
bool ImmediateGui::Toggle(Rect rect, bool value, const std::string& text, const GuiLabelStyle& style) {
  if (!S().inPass) return value;
  const Rect r = GuiPlace(rect);
  if (!GuiVisible(r)) return value;
  const float side = std::min(r.height, 22.f);
  const Rect box{r.x + 2, r.y + (r.height - side) / 2, side, side};
  GuiFill(box, kFieldFill);
  GuiFrame(box, kFrame);
  if (value) GuiFill({box.x + 4, box.y + 4, box.width - 8, box.height - 8}, kButtonChosen);
  const float textH = MeasureText("Ag", style.fontSize, style.font).y;
  GuiText({box.xMax() + 8, r.y + (r.height - textH) / 2}, text, style, style.color);
  GuiCover(r);
  return GuiClicked(r) ? !value : value;
}

bool ImmediateGui::HasKeyboard(const std::string& id) { return !id.empty() && S().keyboard == id; }

// The caller owns the text, which is edited in place; the id alone decides who has the keyboard,
// so fields need different ids. Returns true in the pass where Return confirms.
bool ImmediateGui::TextField(const std::string& id, Rect rect, std::string& text, const GuiLabelStyle& style) {
  GuiState& s = S();
  if (!s.inPass) return false;
  const Rect r = GuiPlace(rect);
  const bool visible = GuiVisible(r);
  bool confirmed = false;
  // Focus is settled before the keys are read, so characters typed in the same frame go to the
  // field just pressed.
  if (s.pointer.down) {
    const bool on = visible && r.Contains(s.pointer.pos) && GuiPointInClip(s.pointer.pos);
    if (on) s.keyboard = id;
    else if (s.keyboard == id) s.keyboard.clear();  // a press elsewhere lets go without confirming
  }
  const bool focused = s.keyboard == id;
  if (focused) {
    for (char ch : Input::inputString())
      if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) text += ch;
    if (Input::GetKeyDown(KeyCode::Backspace) && !text.empty()) {
      // Removes one whole UTF-8 character: for the bytes C3 A9 the search steps back over A9 to C3
      // and erases both.
      size_t at = text.size() - 1;
      while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;  // back to the lead byte
      text.erase(at);
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
      confirmed = true;
      s.keyboard.clear();
    }
  }
  // Leaves only after the keys were handled, so a focused field scrolled out of view still takes
  // typing and can confirm.
  if (!visible) return confirmed;
  GuiFill(r, kFieldFill);
  GuiFrame(r, focused ? kFocusFrame : kFrame);
  const float textH = MeasureText("Ag", style.fontSize, style.font).y;
  const Vector2 at{r.x + 6, r.y + (r.height - textH) / 2};
  // The text is shown as typed: tags and all, so what is confirmed is what was seen.
  GuiDrawItem it{GuiDrawItem::Kind::Text, {at.x, at.y, MeasureText(text, style.fontSize, style.font).x, textH},
                 style.color, text, style.fontSize, style.font, false, {}};
  // Passed as a copy because the caret below still needs the item's width.
  if (!text.empty()) GuiPush(it);
  if (focused) GuiFill({at.x + it.rect.width + 1, at.y + 2, 2, textH - 4}, kFocusFrame);
  GuiCover(r);
  return confirmed;
}

int ImmediateGui::SelectionGrid(Rect rect, int selected, const std::vector<std::string>& names, int columns,
                                const GuiLabelStyle& style) {
  // An empty list has to leave here, since the clamp below needs an upper limit of at least 1.
  if (!S().inPass || names.empty()) return selected;
  columns = std::clamp(columns, 1, static_cast<int>(names.size()));
  // Rounds up: 5 names in 2 columns make 3 rows.
  const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
  const float w = rect.width / static_cast<float>(columns), h = rect.height / static_cast<float>(rows);
  int chosen = selected;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    // Each cell is inset by 1 pixel on every side, which leaves a gap of 2 between neighbours.
    const Rect cell{rect.x + w * static_cast<float>(i % columns) + 1, rect.y + h * static_cast<float>(i / columns) + 1,
                    w - 2, h - 2};
    const Rect r = GuiPlace(cell);
    if (!GuiVisible(r)) continue;
    // The highlight follows the value passed in, so a new choice shows from the next pass, once
    // the caller hands it back.
    GuiFill(r, i == selected ? kButtonChosen : GuiHeldOn(r) ? kButtonPressed : kButtonFill);
    GuiFrame(r, kFrame);
    GuiCentredText(r, names[i], style);
    GuiCover(r);
    if (GuiClicked(r)) chosen = i;
  }
  return chosen;
}

// Call it before the window's contents: they are drawn over its fill, and the caller's rectangle
// is moved here first, so they can follow it within the same pass.
void ImmediateGui::Window(const std::string& id, Rect& rect, const std::string& title, Rect bounds,
                          const GuiLabelStyle& style) {
  GuiState& s = S();
  if (!s.inPass) return;
  const Rect bar{rect.x, rect.y, rect.width, kTitleHeight};
  // Where title bars overlap, the window drawn later, and so on top, takes over the drag.
  if (s.pointer.down && bar.Contains(s.pointer.pos)) {
    s.dragging = id;
    // Remembers where the bar was grabbed so the window does not jump: at (100, 100) and pressed
    // at (130, 110), the offset is (30, 10).
    s.dragOffset = s.pointer.pos - rect.min();
  }
  if (s.dragging == id) {
    // The move below still happens on the release frame, so the window ends where the pointer let
    // go.
    if (!s.pointer.held) s.dragging.clear();
    const Vector2 to = s.pointer.pos - s.dragOffset;
    // A window wider than the bounds is held at their left edge; the max keeps the upper limit
    // from falling below the lower one, as std::clamp requires.
    rect.x = std::clamp(to.x, bounds.x, std::max(bounds.x, bounds.xMax() - rect.width));
    rect.y = std::clamp(to.y, bounds.y, std::max(bounds.y, bounds.yMax() - rect.height));
  }
  GuiFill(rect, kWindowFill);
  GuiFill({rect.x, rect.y, rect.width, kTitleHeight}, kTitleFill);
  GuiFrame(rect, kFrame);
  GuiCentredText({rect.x, rect.y, rect.width, kTitleHeight}, title, style);
  GuiCover(rect);
}

// The caller keeps scrollY between passes. Controls up to the matching EndScrollView are placed
// and clipped by this view.
void ImmediateGui::BeginScrollView(Rect view, float contentHeight, float& scrollY) {
  GuiState& s = S();
  if (!s.inPass) return;
  const Rect v = GuiPlace(view);
  const float wheel = Input::mouseScrollDelta();
  if (wheel != 0 && v.Contains(s.pointer.pos)) scrollY -= wheel * kWheelStep;
  // Content of 500 in a view of 200 scrolls from 0 to 300, and shorter content stays at 0.
  // Clamping in each pass also pulls the view back when its content shrinks.
  scrollY = std::clamp(scrollY, 0.f, std::max(0.f, contentHeight - view.height));
  // Added before the view is pushed, so the cover is cut by the surrounding view's clip.
  GuiCover(v);
  // A nested view shows no more than the view around it lets through.
  const Rect clip = s.scrolls.empty() ? v : GuiIntersect(v, s.scrolls.back().clip);
  s.scrolls.push_back({{v.x, v.y - scrollY}, clip});
}

void ImmediateGui::EndScrollView() {
  GuiState& s = S();
  // A call without an open view does nothing.
  if (!s.scrolls.empty()) s.scrolls.pop_back();
}

// This list and the draw list below are live state: the next pass clears and refills them, so a
// kept reference changes its contents.
const std::vector<GuiLabel>& ImmediateGui::Labels() { return S().labels; }
const std::vector<GuiDrawItem>& ImmediateGui::DrawList() { return S().items; }

bool ImmediateGui::Covers(Vector2 screenPoint) {
  // The point comes with y counted from the bottom, while covers are stored from the top.
  const Vector2 p = GuiFromScreen(screenPoint);
  for (const Rect& r : S().lastCovers)
    if (r.Contains(p)) return true;
  return false;
}

void ImmediateGui::RunPass() {
  GuiState& s = S();
  // Drawers whose owner is gone are dropped before the copy below is taken, so they are not called
  // in this pass.
  std::erase_if(s.drawers, [](const Action& d) { return !d.OwnerAlive(); });
  s.labels.clear();
  s.items.clear();
  s.covers.clear();
  s.scrolls.clear();
  s.pointer = ReadGuiPointer();
  // The press is recorded before the drawers run, so a control can show itself pressed on the same
  // frame.
  if (s.pointer.down) {
    s.pressing = true;
    s.pressStart = s.pointer.pos;
  }
  s.inPass = true;
  // A drawer may add or remove drawers; the pass runs the ones there were when it began.
  const std::vector<Action> drawers = s.drawers;
  for (const Action& d : drawers) {
    try {
      d.TryInvoke();
    } catch (const std::exception& e) {
      Debug::LogException(std::string("ImmediateGui: ") + e.what());  // the other overlays still draw
    }
    s.scrolls.clear();  // a drawer that forgot EndScrollView does not shift the next one
  }
  s.inPass = false;
  // Done after the drawers, because GuiClicked needs the press on the release frame. The second
  // test ends a press whose release was not reported.
  if (s.pointer.up || !s.pointer.held) s.pressing = false;
  s.lastCovers = s.covers;
}

// Replaces the whole state, dropping drawers, focus and any drag. The hooks stay registered, as
// the initializer in S() runs just once.
void ImmediateGui::Reset() {
  GuiState& s = S();
  s = GuiState{};
}

}  // namespace engine
