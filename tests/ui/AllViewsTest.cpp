#include <gtest/gtest.h>

#include <algorithm>

#include "boot/res/AssetDatas.h"
#include "boot/res/ResAssetKinds.h"
#include "engine/assets/Assets.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layout.h"
#include "ui/UiTest.h"
#include "ui/ViewRegistry.h"

namespace yelvo::test {
namespace {
using Layer = Orv::ViewManager::ViewLayer;

// Collects the reference fields of a component that are not set to a live object.
class MissingRefs final : public engine::NullFieldVisitor {
 public:
  explicit MissingRefs(const std::vector<std::string>& optional) : optional_(optional) {}
  void Ref(const char* name, engine::HandleBase& h, const engine::RefType&) override {
    if (!h.IsAlive() && std::find(optional_.begin(), optional_.end(), name) == optional_.end()) missing.push_back(name);
  }
  std::vector<std::string> missing;

 private:
  const std::vector<std::string>& optional_;
};

class AllViewsTest : public UiTest {};

TEST_F(AllViewsTest, EveryLayoutOfTheDataPackLoadsCleanly) {
  int checked = 0;
  for (const std::string& path : engine::Assets::List("Prefab")) {
    SCOPED_TRACE(path);
    ExpectErrors errors;
    EXPECT_NE(engine::Layout::Load(path), nullptr);
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty()) << ::testing::PrintToString(engine::Layout::ErrorsOf(path));
    EXPECT_EQ(errors.Count(), 0);
    ++checked;
  }
  EXPECT_GE(checked, 5);
}

TEST_F(AllViewsTest, EveryRegisteredViewOpensShowsAndClosesOnItsLayout) {
  int opened = 0;
  for (const Orv::ViewTypeInfo& info : Orv::ViewRegistry::All()) {
    if (info.prefabName.empty()) continue;
    SCOPED_TRACE(info.name);
    ExpectErrors errors;
    const AssetData* entry = AssetDatas::GetInstance().GetAssetData(info.prefabName);
    ASSERT_NE(entry, nullptr) << "the asset tables do not list the layout " << info.prefabName;
    engine::GameObject* go = vm().ShowView(info.prefabName, nullptr, Layer::POP, true);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(engine::Layout::ErrorsOf(ResAssetKinds::StripExtension(entry->mAssetPath)).empty());
    auto* view = go->GetComponent<Orv::BaseViewLogic>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->typeInfo()->name, info.name) << "the layout's root carries its view component";
    MissingRefs refs(info.optionalRefs);
    view->typeInfo()->visit(*view, refs);
    EXPECT_TRUE(refs.missing.empty()) << "unset reference " << (refs.missing.empty() ? "" : refs.missing[0]);
    const engine::Handle<engine::GameObject> alive(go);
    Step(12);
    // A view that ends itself (the flying number closes once it has landed) is already gone here.
    if (alive.Get()) {
      EXPECT_FALSE(view->isPlayAnimation);
      view->CloseViewAin();
    }
    // The longest exit (the recipe book's: the book closes for 0.5 s, then its panel's clip) is over.
    Step(12);
    // The town view's entry sets the story manager up, which opens the character layer for good (as in
    // the game, where the town view never closes); it is the one view that may outlive its opener.
    for (const auto& left : vm().GetViewLogicList())
      if (left.Get() && left->typeInfo()->name == "CharacterViewLogic") left->CloseViewAin();
    Step(2);
    EXPECT_TRUE(vm().GetViewLogicList().empty());
    EXPECT_FALSE(vm().touchMaskActive);
    EXPECT_EQ(errors.Count(), 0);
    ++opened;
  }
  EXPECT_GE(opened, 2);
}

// The pop-up drawn offscreen at the design size: the panel in the middle, the dimmed backdrop around
// it and the OK button near its bottom edge.
TEST_F(AllViewsTest, APopUpOpenedThroughTheViewManagerIsOnScreen) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  vm().ShowView(kPop, nullptr, Layer::POP, true);
  Step(12);
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  const engine::Color32 middle = frame->GetPixel32(320, 568);
  EXPECT_GT(middle.r, 200);
  EXPECT_LT(middle.g, 80);
  const engine::Color32 outside = frame->GetPixel32(40, 100);
  EXPECT_LT(outside.r, 40) << "the backdrop dims the scene";
  const engine::Color32 button = frame->GetPixel32(240, 438);
  EXPECT_GT(button.g, button.r);
  EXPECT_GT(button.g, 120);
  renderer.reset();
}

}  // namespace
}  // namespace yelvo::test
