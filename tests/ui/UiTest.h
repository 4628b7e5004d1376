#pragma once
// Fixture for the view framework: the core fixture (clean engine, private home, memory store), the
// asset tables of data/ plus a bundle of test layouts and sounds, a portrait screen with the main
// canvas under "UICamera", and the view manager set up on it. Test views record their hooks in Trace().
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/AniButton.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewManager.h"

namespace yelvo::test {

std::vector<std::string>& Trace();

// A screen: opens and closes at once, records its hooks as "<tag>.<hook>".
class TestPlainViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Test/TestPlainView")
  std::string tag = "plain";
  bool refuseBackKey = false;

  void OnEnter() override { Trace().push_back(tag + ".OnEnter"); }
  void OnExit() override {
    Orv::BaseViewLogic::OnExit();
    Trace().push_back(tag + ".OnExit");
  }
  void SetLocalization(int t, const engine::EventData&) override {
    Trace().push_back(tag + ".SetLocalization(" + std::to_string(t) + ")");
  }
  bool OnBackPressed() override {
    Trace().push_back(tag + ".OnBackPressed");
    return refuseBackKey || Orv::BaseViewLogic::OnBackPressed();
  }
  void OnBeforeShow() override { Trace().push_back(tag + ".OnBeforeShow"); }
  void OnAfterShow() override { Trace().push_back(tag + ".OnAfterShow"); }
  void OnBeforeHide() override { Trace().push_back(tag + ".OnBeforeHide"); }
  void OnAfterHide() override { Trace().push_back(tag + ".OnAfterHide"); }
  void CloseView(bool isFromParent) override {
    if (!IsClosed()) Trace().push_back(tag + ".CloseView(" + (isFromParent ? "true" : "false") + ")");
    Orv::BaseViewLogic::CloseView(isFromParent);
  }

  YELVO_FIELDS(TestPlainViewLogic, Orv::BaseViewLogic, tag)
};

// A counted pop-up with the standard motions: a dimmed backdrop, a panel with a title and an OK button.
class TestPopViewLogic : public TestPlainViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Test/TestPopView")
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::GameObject> black;
  engine::Handle<Orv::AniButton> okBtn;

  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  YELVO_FIELDS(TestPopViewLogic, TestPlainViewLogic, panel, black, okBtn)
};

class UiTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Layout names of the test bundle.
  static constexpr const char* kPlain = "TestPlainView";
  static constexpr const char* kPop = "TestPopView";
  static constexpr const char* kNoView = "TestNoView";

  // Frames as the scene entry drives them: the scheduler, the audio fade step, then the engine frame.
  static void Step(int n = 1, float dt = 0.1f);
  Orv::ViewManager& vm() { return Orv::ViewManager::Instance(); }
  template <class T = TestPlainViewLogic>
  T* Open(const std::string& layout, Orv::ViewManager::ViewLayer layer = Orv::ViewManager::ViewLayer::NORMAL,
          const std::string& tag = "plain") {
    engine::GameObject* go = vm().ShowView(layout, nullptr, layer, false, {});
    T* v = go ? go->GetComponent<T>() : nullptr;
    if (v) v->tag = tag;
    return v;
  }
  // Bus events of these ids, as "<id>:<payload>".
  void Listen(std::initializer_list<int> tags);
  std::vector<std::string> events;

  engine::Camera* uiCamera = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::GameObject* gameLayer = nullptr;
};

}  // namespace yelvo::test
