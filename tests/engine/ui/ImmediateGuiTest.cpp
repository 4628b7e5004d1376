// The immediate-mode GUI pass: each frame starts afresh, runs the drawers whose owners live, and keeps
// one failing drawer from blanking the others.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/ImmediateGui.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;

class ImmediateGuiTest : public yelvo::test::EngineTest {};

std::vector<std::string> Texts() {
  std::vector<std::string> out;
  for (const GuiLabel& l : ImmediateGui::Labels()) out.push_back(l.text);
  return out;
}

TEST_F(ImmediateGuiTest, EveryFrameDrawsTheLiveDrawersAfresh) {
  GameObject& owner = GameObject::Create("Overlay");
  int frame = 0;
  ImmediateGui::AddDrawer(Action::Owned(&owner, "a", [&] { ImmediateGui::Label({0, 0, 10, 10}, "f" + std::to_string(frame)); }));
  ImmediateGui::AddDrawer(Action::Forever([] { throw std::runtime_error("broken overlay"); }, "broken"));
  ImmediateGui::AddDrawer(Action::Forever([] { ImmediateGui::Label({5, 5, 10, 10}, "b", {26, Color::white(), false}); }, "b"));
  ImmediateGui::Label({0, 0, 1, 1}, "outside a pass");
  frame = 1;
  Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"f1", "b"})) << "the failing drawer leaves the others drawn";
  EXPECT_EQ(ImmediateGui::Labels()[1].style.fontSize, 26);
  frame = 2;
  Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"f2", "b"})) << "a pass does not keep the last pass's labels";

  ImmediateGui::AddDrawer(Action::Owned(&owner, "a", [] { ImmediateGui::Label({0, 0, 10, 10}, "again"); }));
  Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "again"})) << "the same owner and key replace the drawer";
  DestroyImmediate(&owner);
  ImmediateGui::RemoveDrawer(Action::Forever([] {}, "b"));
  Step();
  EXPECT_TRUE(Texts().empty()) << "a gone owner's drawer and a removed one draw nothing";
}

}  // namespace
