// The story files of the data pack: every "StoryList" row names a story file that loads, builds without
// an error or an unknown item type, and plays through to its end.
#include <nlohmann/json.hpp>

#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "core/IStoryItem.h"
#include "core/StaticDataManager.h"
#include "engine/assets/Assets.h"
#include "story/StoryTest.h"

namespace yelvo::test {
namespace {

class StoryPackTest : public StoryTest {};

TEST_F(StoryPackTest, EveryListedStoryBuildsAndPlaysToItsEnd) {
  ResMgr::Instance().Init();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  ASSERT_FALSE(tables.storyMap.list.empty());
  for (const IStoryItem& row : tables.storyMap.list) {
    SCOPED_TRACE(row.filePath);
    ResLoader loader;
    const auto* text = loader.LoadSync<engine::TextAsset>(row.filePath);
    ASSERT_NE(text, nullptr);
    engine::json::Value root;
    ASSERT_TRUE(engine::json::TryParse(text->text(), root, row.filePath));
    const int errors = engine::Debug::ErrorCount(), warnings = engine::Debug::WarningCount();
    ASSERT_TRUE(engine_->InitData(root, true, row.filePath)) << engine_->lastBuildError;
    EXPECT_EQ(engine::Debug::WarningCount() - warnings, 0) << "an unknown item type";
    engine_->state = CutsceneState::Playing;
    for (int frame = 0; frame < 60 * 600 && engine_->state == CutsceneState::Playing; ++frame)
      engine_->UpdateCutscene(1.0f / 60);
    EXPECT_EQ(engine_->state, CutsceneState::Inactive);
    EXPECT_EQ(engine::Debug::ErrorCount() - errors, 0);
  }
  // The first story walks the heroine to the shop door and Grandpa Oren towards her.
  CharacterBase* heroine = characters_->GetCharacterById(89);
  ASSERT_NE(heroine, nullptr);
  EXPECT_EQ(heroine->GetPosition(), (engine::Vector3{17, 6.5f, 0}));
  EXPECT_FLOAT_EQ(heroine->GetAngle(), 180);
}

}  // namespace
}  // namespace yelvo::test
