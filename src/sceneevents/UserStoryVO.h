#pragma once
// The saved record of the NPC stories under "USER_NPC_STORY_KEY": per NPC character the [story, stage]
// of its last finished dialogue stage, the quiz question shown and not yet answered (above 0 pending, -1
// after an answer) and [day id, answers given that day]. Written by hand because the record's map is an
// object keyed by the decimal character ids, which the field lists do not write.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/BaseVO.h"

class UserStoryVO : public Orv::BaseVO {
 public:
  std::map<int32_t, std::vector<int32_t>> npcCompleteDialogueDic;
  int32_t answerID = 0;
  std::vector<int32_t> todayAnswerNum;

  // {"npcCompleteDialogueDic":{"3":[1,2]},"answerID":-1,"todayAnswerNum":[20260101,2]}
  std::string ToJson() const;
  // Members the text names replace their own; a member of the wrong form keeps its value with a logged
  // warning; a text that is not an object changes nothing and gives false with a logged error.
  bool FromJsonOverwrite(const std::string& text);
};
