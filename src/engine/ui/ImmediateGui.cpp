#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <exception>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/ResetHooks.h"

namespace engine {
namespace {

struct GuiState {
  std::vector<Action> drawers;
  std::vector<GuiLabel> labels;
  bool inPass = false;
};

GuiState& S() {
  static GuiState* s = [] {
    auto* st = new GuiState();  // lives for the process; Reset() empties it
    Application::Get().AddHook(FrameSlot::EndOfFrame, "imgui", [](float) { ImmediateGui::RunPass(); });
    AddEngineResetHook("ImmediateGui", [] { ImmediateGui::Reset(); });
    return st;
  }();
  return *s;
}

}  // namespace

void ImmediateGui::AddDrawer(Action drawer) {
  GuiState& s = S();
  std::erase_if(s.drawers, [&](const Action& d) { return d.Matches(drawer); });
  s.drawers.push_back(std::move(drawer));
}

void ImmediateGui::RemoveDrawer(const Action& drawer) {
  std::erase_if(S().drawers, [&](const Action& d) { return d.Matches(drawer); });
}

void ImmediateGui::Label(Rect rect, std::string text, const GuiLabelStyle& style) {
  GuiState& s = S();
  if (!s.inPass) return;
  s.labels.push_back({rect, std::move(text), style});
}

const std::vector<GuiLabel>& ImmediateGui::Labels() { return S().labels; }

void ImmediateGui::RunPass() {
  GuiState& s = S();
  std::erase_if(s.drawers, [](const Action& d) { return !d.OwnerAlive(); });
  s.labels.clear();
  s.inPass = true;
  // A drawer may add or remove drawers; the pass runs the ones there were when it began.
  const std::vector<Action> drawers = s.drawers;
  for (const Action& d : drawers) {
    try {
      d.TryInvoke();
    } catch (const std::exception& e) {
      Debug::LogException(std::string("ImmediateGui: ") + e.what());  // the other overlays still draw
    }
  }
  s.inPass = false;
}

void ImmediateGui::Reset() {
  GuiState& s = S();
  s.drawers.clear();
  s.labels.clear();
  s.inPass = false;
}

}  // namespace engine
