#pragma once
// Fixture for clip playback and movement: a figure or prop on a scene object whose model child carries
// a legacy animation with test clips (10 frames a second, lengths that end between two 0.1 s frames),
// action rows in the story tables, and a data folder of its own for clips loaded by name.
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterAniPlayer.h"
#include "characters/CharacterBase.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "boot/BootTest.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

namespace yelvo::test {

// A character kind that plays its clips as the figure and the prop do.
class ClipCharacter : public CharacterBase {
 public:
  std::unique_ptr<CharacterAniPlayer> clips;
  void PlayWait(bool isChange) override { clips->PlayWait(isChange); }
  void PlayWalk(float speed) override { clips->PlayWalk(speed); }
  void SetData(ICharacterItem* row) { m_chaData = row; }
};

class ClipFigureTest : public BootTest {
 protected:
  static constexpr float kClipLength = 0.43f;  // ends in frames 5, 9, 13 … of a loop

  void SetUp() override;
  void TearDown() override;

  // A character with the clips "wait", "walk" and `extra` (each kClipLength long) on its model.
  ClipCharacter& Make(CharacterAniPlayer::Kind kind = CharacterAniPlayer::Kind::Figure,
                      const std::vector<std::string>& extra = {});
  engine::Animation& Ani(ClipCharacter& c) { return *c.gameObject().GetComponentInChildren<engine::Animation>(); }
  // The clip playing with full weight, "" when none.
  static std::string Playing(engine::Animation& ani);
  // An action row in the story tables (id, clip).
  const ICharacterActionItem* Action(int32_t id, const std::string& aniName);

  ICharacterItem row_;
};

}  // namespace yelvo::test
