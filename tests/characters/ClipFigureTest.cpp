/*
 * Builds figures in code, with no asset files: a root object with a ClipCharacter and a child
 * model holding the animation. The story tables are a shared singleton, so rows added during a
 * test are removed again at its end.
 */
#include "ClipFigureTest.h"

#include "core/StoryDataManager.h"

namespace yelvo::test {

void ClipFigureTest::SetUp() {
  BootTest::SetUp();
  row_ = {};
  row_.id = 7;
  row_.resName = "npc07";
  row_.walkSpeedMulti = 10;
  // Room for 32 rows up front keeps earlier rows at their addresses while more are appended.
  StoryDataManager::Instance().characterActionMap.list.reserve(32);
}

void ClipFigureTest::TearDown() {
  StoryDataManager::Instance().characterActionMap.list.clear();
  // Rebuilt after the clear so the lookup keeps no entries for the removed rows.
  StoryDataManager::Instance().characterActionMap.InitMap();
  BootTest::TearDown();
}

ClipCharacter& ClipFigureTest::Make(CharacterAniPlayer::Kind kind, const std::vector<std::string>& extra) {
  engine::GameObject& go = engine::GameObject::Create("Figure");
  engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
  auto& ani = model.AddComponent<engine::Animation>();
  ani.playAutomatically = false;
  std::vector<std::string> names = {"wait", "walk"};
  names.insert(names.end(), extra.begin(), extra.end());
  for (const std::string& n : names) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = n;
    clip->length = kClipLength;
    clip->frameRate = 10;
    clip->wrapMode = engine::WrapMode::Loop;
    ani.AddClip(clip, n);
  }
  auto& c = go.AddComponent<ClipCharacter>();
  c.clips = std::make_unique<CharacterAniPlayer>(c, kind);
  // Every figure of a test points at the same row_, so changing it affects them all.
  c.SetData(&row_);
  c.WaitAniName = "wait";
  c.WalkAniName = "walk";
  return c;
}

std::string ClipFigureTest::Playing(engine::Animation& ani) {
  // A clip still fading in, say at weight 0.5, does not count.
  for (const auto& s : ani.states())
    if (s->enabled && s->weight >= 1) return s->name;
  return "";
}

const ICharacterActionItem* ClipFigureTest::Action(int32_t id, const std::string& aniName) {
  auto& map = StoryDataManager::Instance().characterActionMap;
  ICharacterActionItem row;
  row.id = id;
  row.aniName = aniName;
  map.list.push_back(row);
  // The lookup below needs the map rebuilt with the new row.
  map.InitMap();
  return StoryDataManager::Instance().GetCharacterActionById(id);
}

}  // namespace yelvo::test
