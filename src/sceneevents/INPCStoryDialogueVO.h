#pragma once
// A row of the NPC story table "NpcStory": one line of a dialogue stage. A stage is the rows of one
// character, story and stage in table order; its first line names the pop-up's dialogue button and
// only its last line pays. Texts are keys of the story text table.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "player/ItemVO.h"

class INPCStoryDialogueVO {
 public:
  int32_t ID = 0;
  int32_t CharacterID = 0;
  int32_t StoryID = 0;
  int32_t StoryStage = 0;
  int32_t Index = 0;  // only reported to analytics
  std::string Options;
  std::string Story;
  std::string Button1, Button2, Button3;  // an empty key hides its reply button
  std::string Rewards;                    // "id,num|id,num"

  // Rewards parsed on first use ("" gives the cached list unchanged); pieces that are not two parts are
  // skipped.
  const std::vector<ItemVO>& getReward() const;
  // The stage key "character_story_stage".
  std::string StageKey() const;
  static std::string StageKey(int characterID, int storyID, int stageID);

  YELVO_RECORD(INPCStoryDialogueVO, ID, CharacterID, StoryID, StoryStage, Index, Options, Story, Button1, Button2,
               Button3, Rewards)

 private:
  mutable std::vector<ItemVO> _reward;
};
