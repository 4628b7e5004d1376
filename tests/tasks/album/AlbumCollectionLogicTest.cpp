// The photo reveal over the data pack's skeletal template.
#include <gtest/gtest.h>

#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "core/TimeManager.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "tasks/album/AlbumCollectionLogic.h"

namespace yelvo::test {
namespace {

class AlbumCollectionLogicTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResMgr::Instance().Init();
  }
  static std::vector<engine::skeletal::SkeletonGraphic*> Graphics(engine::GameObject& root) {
    std::vector<engine::skeletal::SkeletonGraphic*> out;
    root.GetComponentsInChildren(out, true);
    return out;
  }
  static std::string Playing(engine::skeletal::SkeletonGraphic* g) {
    auto entry = g->state().GetCurrent(0);
    return entry ? entry->AnimationName() : "";
  }
};

TEST_F(AlbumCollectionLogicTest, TheRevealOpensOverThePictureAndItsCloserRemovesIt) {
  ResLoader loader;
  engine::GameObject& parent = engine::GameObject::Create("albumBigPicNode", nullptr, true);
  EXPECT_FALSE(AlbumCollectionLogic::CreaePhotoShowSpine(nullptr, "photo_fountain", &loader));
  EXPECT_FALSE(AlbumCollectionLogic::CreaePhotoShowSpine(&parent, "", &loader));
  EXPECT_FALSE(AlbumCollectionLogic::CreaePhotoShowSpine(&parent, "photo_fountain", nullptr));

  auto closer = AlbumCollectionLogic::CreaePhotoShowSpine(&parent, "photo_fountain", &loader);
  ASSERT_TRUE(closer);
  ASSERT_EQ(parent.transform().childCount(), 1u);
  engine::GameObject& reveal = parent.transform().GetChild(0)->gameObject();
  const auto graphics = Graphics(reveal);
  ASSERT_EQ(graphics.size(), 2u);
  EXPECT_EQ(graphics[0]->overrideTexture, "photo_fountain") << "the first graphic shows the photo";
  EXPECT_EQ(graphics[1]->overrideTexture, "");
  for (auto* g : graphics) EXPECT_EQ(Playing(g), "begin");

  int closed = 0;
  (*closer)([&] { ++closed; });
  for (auto* g : graphics) EXPECT_EQ(Playing(g), "over_1");
  EXPECT_EQ(closed, 0);
  for (int i = 0; i < 3; ++i) Orv::TimeManager::Instance().Update(0.2f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(parent.transform().childCount(), 0u);
}

}  // namespace
}  // namespace yelvo::test
