// The pictures of the update windows, as their layouts show them.
#include <gtest/gtest.h>

#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layout.h"
#include "engine/ui/Image.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

class UpdateArtTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResMgr::Instance().Init();
  }
};

// The update panel's ribbon and the home button's icon are drawings (light and dark parts, as a ribbon
// with its star and a disc with its arrow), not a plain tinted block or disc.
TEST_F(UpdateArtTest, TheUpdatePanelsRibbonAndTheButtonsIconAreDrawn) {
  const struct {
    const char* layout;
    const char* part;
  } parts[] = {{"Prefab/HotUpdate/HotView", "CommonBgUI1/Decor"}, {"Prefab/HotUpdate/HotUpdateUIView", "Icon"}};
  for (const auto& p : parts) {
    SCOPED_TRACE(p.part);
    engine::GameObject* view = engine::Layout::Instantiate(p.layout, nullptr);
    ASSERT_NE(view, nullptr) << p.layout;
    engine::Transform* part = view->transform().Find(p.part);
    ASSERT_NE(part, nullptr);
    const auto* image = part->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    const float spread = SpriteLuminanceSpread(image->sprite.name());
    EXPECT_GE(spread, 0) << image->sprite.name() << ": no picture";
    EXPECT_GT(spread, 0.2f) << image->sprite.name() << " is one flat tone";
    engine::DestroyImmediate(view);
  }
}

}  // namespace
}  // namespace yelvo::test
