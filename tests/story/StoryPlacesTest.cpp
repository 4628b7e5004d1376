// What the data pack's story lines say about the town: a story played for a building's task speaks of
// that building, not of another one of the town.
#include <gtest/gtest.h>

#include <string>

#include "boot/res/ResMgr.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "player/LocalizedLang.h"
#include "story/StoryTest.h"

namespace yelvo::test {
namespace {

class StoryPlacesTest : public StoryTest {};

// The bakery street's story ("Paint the bakery door"): its lines name the bakery and never the hall bar
// of the other town.
TEST_F(StoryPlacesTest, TheBakerysStorySpeaksOfTheBakery) {
  ResMgr::Instance().Init();
  GameConst::InitPackConfigData();
  StaticDataManager::GetInstance().LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  std::string all;
  for (const char* key : {"story_103_001", "story_103_002", "story_103_003"}) {
    const std::string line = LocalizedLang::GetStoryValueByKey(key);
    ASSERT_NE(line, key) << "no text for " << key;
    EXPECT_EQ(line.find("hall bar"), std::string::npos) << key << ": " << line;
    all += line + " ";
  }
  EXPECT_NE(all.find("bakery"), std::string::npos) << all;
  EXPECT_NE(LocalizedLang::GetStoryValueByKey("story_103_003").find("bakery"), std::string::npos)
      << "the opening line names what opened";
}

}  // namespace
}  // namespace yelvo::test
