/*
 * Paints a timed full-screen panel over the game and runs the waiting callbacks once its time is
 * up. One process-wide state holds the end time and the callbacks; Show fills it and adds a drawer
 * to the immediate-mode GUI pass. That drawer both paints the panel and notices the end, so the
 * callbacks run from inside a draw and not from a timer.
 */
#include "platform/TestAdvertPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/base/ResetHooks.h"
#include "engine/base/Time.h"
#include "engine/scene/Callback.h"
#include "engine/ui/ImmediateGui.h"

namespace Orv {

namespace {

struct Panel {
  bool showing = false;
  float endsAt = 0;  // unscaled seconds since start: the game's speed does not shorten an advert
  std::vector<std::function<void()>> done;
};

Panel& State() {
  static Panel* panel = [] {
    auto* p = new Panel();  // lives for the process; the engine's reset empties it
    engine::AddEngineResetHook("TestAdvertPanel", [] { State() = Panel{}; });
    return p;
  }();
  return *panel;
}

const engine::Action& Drawer();

void Draw() {
  Panel& p = State();
  if (!p.showing) return;
  if (engine::Time::realtimeSinceStartup() >= p.endsAt) {
    // The callbacks are moved out and the state is cleared before the first one runs, so a
    // callback that calls Show starts a new panel with its own time, which a later clearing would
    // wipe.
    std::vector<std::function<void()>> done = std::move(p.done);
    p = Panel{};
    engine::ImmediateGui::RemoveDrawer(Drawer());
    for (auto& d : done)
      if (d) d();
    return;
  }
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  engine::ImmediateGui::Shield({0, 0, w, h}, {0.05f, 0.05f, 0.08f, 0.92f});
  auto centred = [w](float y, const std::string& text, int size, engine::Color colour) {
    const engine::Vector2 box = engine::ImmediateGui::MeasureText(text, size);
    engine::GuiLabelStyle style;
    style.fontSize = size;
    style.color = colour;
    engine::ImmediateGui::Label({(w - box.x) / 2, y, box.x + 2, box.y + 2}, text, style);
  };
  const int title = std::max(16, static_cast<int>(h / 22));
  centred(h * 0.42f, TestAdvertPanel::kTitle, title, engine::Color::white());
  centred(h * 0.42f + title * 1.8f, "Reward in " + std::to_string(TestAdvertPanel::SecondsLeft()) + " s",
          std::max(12, title * 2 / 3), {0.8f, 0.8f, 0.85f, 1});
}

// One Action serves both AddDrawer and RemoveDrawer, so the removal names the very drawer that was
// added.
const engine::Action& Drawer() {
  static const engine::Action drawer = engine::Action::Forever(Draw, "TestAdvertPanel");
  return drawer;
}

}  // namespace

void TestAdvertPanel::Show(float seconds, std::function<void()> done) {
  Panel& p = State();
  // Queued before the test below, so a second show keeps the first one's end and its own seconds
  // are ignored: Show(5) at 10 s and Show(30) at 12 s both finish at 15 s.
  p.done.push_back(std::move(done));
  if (p.showing) return;
  p.showing = true;
  p.endsAt = engine::Time::realtimeSinceStartup() + seconds;
  engine::ImmediateGui::AddDrawer(Drawer());
}

bool TestAdvertPanel::Showing() { return State().showing; }

int TestAdvertPanel::SecondsLeft() {
  const Panel& p = State();
  if (!p.showing) return 0;
  // With 4.2 s left this gives 5; the lower bound of 0 covers the moment between the end time and
  // the next draw.
  return static_cast<int>(std::ceil(std::max(0.0f, p.endsAt - engine::Time::realtimeSinceStartup())));
}

}  // namespace Orv
