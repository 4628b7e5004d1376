/*
 * Draws a table of options as an immediate-mode panel and routes presses and typed text back to
 * the options' callbacks. Init reads the options once and registers ConsoleDraw, which handles the
 * opener, lays out the categories and hands the visible rows to ConsoleControl. One ConsoleState,
 * reached through Console(), carries what must survive between passes: open categories, half-typed
 * texts, the scroll position and the rectangles last drawn. The public methods read or change that
 * same state, so their effect shows in the next pass.
 */
#include "debug/options/DebugConsole.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "debug/options/DebugOptions.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/ImmediateGui.h"

namespace {

using engine::ImmediateGui;
using engine::Rect;

constexpr float kRowHeight = 34, kHeaderHeight = 32, kGap = 4, kPad = 8;

struct ConsoleState {
  bool initialized = false;
  bool shown = false;
  bool placed = false;
  Rect window;
  float scroll = 0;
  std::vector<DebugOptions::Option> options;  // read once: the members do not change
  std::set<std::string> open;
  std::map<std::string, std::string> edits;   // a field's text while it has the keyboard
  std::map<std::string, Rect> controls;
};

ConsoleState& Console() {
  static ConsoleState s;
  return s;
}

engine::GuiLabelStyle ConsoleStyle(int size = 16) {
  engine::GuiLabelStyle st;
  st.fontSize = size;
  st.font = DebugConsole::kFontName;
  return st;
}

void ConsoleFindFont() {
  static bool done = false;  // the face stays registered for the process
  if (done) return;
  // Set before the search, so a machine without a fitting font gets the warning once and is not
  // searched again.
  done = true;
  // Faces with both Latin and CJK glyphs (a CJK-only face would draw digits as boxes).
  static const char* const kCandidates[] = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
  };
  for (const char* file : kCandidates) {
    // The error_code overload keeps a failing file check from throwing; the candidate then counts
    // as missing.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
      engine::FontLibrary::RegisterFont(DebugConsole::kFontName, file);
      return;
    }
  }
  engine::Debug::LogWarning("DebugConsole: no font with CJK glyphs found (install fonts-wqy-microhei); labels use the default face");
}

// The rows of one category, in listing order.
std::vector<const DebugOptions::Option*> ConsoleRows(const std::string& category) {
  // The pointers lead into Console().options and hold until that vector is replaced, as Init and
  // Reset do.
  std::vector<const DebugOptions::Option*> rows;
  for (const auto& o : Console().options)
    if (o.category == category) rows.push_back(&o);
  return rows;
}

std::vector<std::string> ConsoleCategories() {
  std::vector<std::string> out;
  for (const auto& o : Console().options)
    if (std::find(out.begin(), out.end(), o.category) == out.end()) out.push_back(o.category);
  return out;
}

float ConsoleRowHeight(const DebugOptions::Option& o) {
  if (o.kind != DebugOptions::Kind::Choice) return kRowHeight;
  // Three choices share a grid line, rounded up: 7 choices give 3 lines and a height of 3 * 30 + 4
  // = 94. An empty list still takes one line.
  const size_t rows = (o.choices.size() + 2) / 3;
  return std::max<float>(1, static_cast<float>(rows)) * 30 + 4;
}

// Must add up heights and gaps exactly as the loop in ConsoleDraw does, or the scroll range no
// longer fits the rows.
float ConsoleContentHeight(const std::vector<std::string>& categories) {
  ConsoleState& s = Console();
  float h = 0;
  for (const std::string& c : categories) {
    h += kHeaderHeight + kGap;
    if (!s.open.count(c)) continue;
    for (const auto* o : ConsoleRows(c)) h += ConsoleRowHeight(*o) + kGap;
  }
  return h + kPad;
}

void ConsoleControl(const DebugOptions::Option& o, Rect label, Rect control) {
  ConsoleState& s = Console();
  using Kind = DebugOptions::Kind;
  const engine::GuiLabelStyle style = ConsoleStyle();
  const std::string name = o.displayName.empty() ? o.member : o.displayName;
  if (o.kind != Kind::Action) ImmediateGui::Label({label.x, label.y + 7, label.width, label.height}, name, style);
  Rect where = control;
  switch (o.kind) {
    case Kind::Switch: {
      const bool on = o.get() == "True";
      const bool now = ImmediateGui::Toggle(control, on, on ? "True" : "False", style);
      if (now != on && o.set) o.set(now ? "True" : "False");
      break;
    }
    case Kind::Number:
    case Kind::Decimal:
    case Kind::Text: {
      std::string& text = s.edits[o.member];
      // The buffer follows the getter until the field has the keyboard; from then on it keeps the
      // typed text, which would otherwise be overwritten in the next pass.
      if (!ImmediateGui::HasKeyboard(o.member)) text = o.get();
      if (ImmediateGui::TextField(o.member, control, text, style) && o.set) o.set(text);
      break;
    }
    case Kind::Choice: {
      const std::string current = o.get();
      const auto at = std::find(o.choices.begin(), o.choices.end(), current);
      // A current value that is not among the choices gives -1, so no cell is marked and a press
      // on one counts as a change.
      const int selected = at == o.choices.end() ? -1 : static_cast<int>(at - o.choices.begin());
      const float h = ConsoleRowHeight(o) - 4;
      where = {control.x, control.y, control.width, h};  // the grid grows downwards beside its label
      const int chosen = ImmediateGui::SelectionGrid(where, selected, o.choices, 3, ConsoleStyle(13));
      if (chosen != selected && chosen >= 0 && o.set) o.set(o.choices[chosen]);
      break;
    }
    case Kind::ReadOnly: ImmediateGui::Label({control.x + 6, control.y + 7, control.width, control.height}, o.get(), style); break;
    case Kind::Action:
      where = {label.x, control.y, label.width + control.width, control.height};
      if (ImmediateGui::Button(where, name, style) && o.run) o.run();
      break;
  }
  s.controls[o.member] = where;
}

void ConsoleDraw() {
  ConsoleState& s = Console();
  // Read before the early return below, so the key can also open a hidden panel.
  if (engine::Input::GetKeyDown(engine::KeyCode::F12)) s.shown = !s.shown;
  if (ImmediateGui::Button(DebugConsole::OpenerRect(), "调试", ConsoleStyle(15))) s.shown = !s.shown;
  // Cleared even when the panel is hidden, so ControlRect does not report controls from an earlier
  // pass.
  s.controls.clear();
  if (!s.shown) return;
  const float sw = static_cast<float>(engine::Screen::width()), sh = static_cast<float>(engine::Screen::height());
  // The window gets its place on first showing and keeps it afterwards, so a dragged panel reopens
  // where it was left.
  if (!s.placed) {
    s.window = {10, 48, std::min(sw - 20, 620.f), std::max(200.f, sh - 96)};
    s.placed = true;
  }
  ImmediateGui::Window("DebugConsole", s.window, "调试台", {0, 0, sw, sh}, ConsoleStyle(16));
  const std::vector<std::string> categories = ConsoleCategories();
  const Rect view{s.window.x + kPad, s.window.y + ImmediateGui::kTitleHeight + kGap, s.window.width - 2 * kPad,
                  s.window.height - ImmediateGui::kTitleHeight - kGap - kPad};
  ImmediateGui::BeginScrollView(view, ConsoleContentHeight(categories), s.scroll);
  float y = 0;
  const float w = view.width;
  for (const std::string& c : categories) {
    const bool open = s.open.count(c) > 0;
    const std::string title = (open ? "- " : "+ ") + (c.empty() ? std::string(DebugConsole::kDefaultGroupLabel) : c);
    // The flag "open" was read before this press, and so was the content height, so the category's
    // rows appear or vanish from the next pass on.
    if (ImmediateGui::Button({0, y, w, kHeaderHeight}, title, ConsoleStyle(16))) {
      if (open) s.open.erase(c);
      else s.open.insert(c);
    }
    y += kHeaderHeight + kGap;
    if (!open) continue;
    for (const DebugOptions::Option* o : ConsoleRows(c)) {
      const float h = ConsoleRowHeight(*o);
      // Rows wholly outside the view are only counted.
      if (y + h >= s.scroll && y <= s.scroll + view.height)
        ConsoleControl(*o, {8, y, w * 0.45f - 8, kRowHeight - 4}, {w * 0.45f, y, w * 0.55f, kRowHeight - 4});
      // Skipped rows advance y too, which keeps the later rows in place.
      y += h + kGap;
    }
  }
  ImmediateGui::EndScrollView();
  // Controls were placed relative to the view: remember them where they showed.
  for (auto& [member, r] : s.controls) r = {r.x + view.x, r.y + view.y - s.scroll, r.width, r.height};
}

}  // namespace

void DebugConsole::Init() {
  ConsoleState& s = Console();
  // A second call would register the drawer twice and draw the panel double.
  if (s.initialized) return;
  s.initialized = true;
  s.options = DebugOptions::Current().Options();
  ConsoleFindFont();
  ImmediateGui::AddDrawer(engine::Action::Forever([] { ConsoleDraw(); }, "DebugConsole.Draw"));
}

bool DebugConsole::IsInitialized() { return Console().initialized; }

void DebugConsole::Reset() {
  // The function body differs from the one in Init, so the label must stay the same there and
  // here.
  if (Console().initialized) ImmediateGui::RemoveDrawer(engine::Action::Forever([] {}, "DebugConsole.Draw"));
  // Forgets the options, open categories, typed texts and window place; the font's registration is
  // kept outside this state and stays.
  Console() = ConsoleState{};
}

void DebugConsole::RegisterFont() { ConsoleFindFont(); }

void DebugConsole::HidePanel() { Console().shown = false; }
void DebugConsole::ShowPanel() { Console().shown = true; }
bool DebugConsole::IsPanelShown() { return Console().shown; }

void DebugConsole::SetCategoryOpen(const std::string& category, bool open) {
  if (open) Console().open.insert(category);
  else Console().open.erase(category);
}

void DebugConsole::OpenAllCategories() {
  // The categories come from the options read by Init, so before Init this opens nothing.
  for (const std::string& c : ConsoleCategories()) Console().open.insert(c);
}

// The left edge is 72 from the right: 64 for the button and 8 as margin.
Rect DebugConsole::OpenerRect() { return {static_cast<float>(engine::Screen::width()) - 72, 8, 64, 32}; }
Rect DebugConsole::PanelRect() { return Console().window; }

Rect DebugConsole::ControlRect(const std::string& member) {
  const auto it = Console().controls.find(member);
  return it == Console().controls.end() ? Rect{} : it->second;
}
