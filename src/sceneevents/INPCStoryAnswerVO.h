#pragma once
// A row of the NPC quiz table "QuestionBank": one question, up to three answers (an empty key hides
// its button), the number of the right one, the texts after a right and a wrong answer, and the
// reward of a right answer. Texts are keys of the story text table.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "player/ItemVO.h"

class INPCStoryAnswerVO {
 public:
  int32_t ID = 0;
  std::string Question;
  std::string Answer1, Answer2, Answer3;
  int32_t RightAnswer = 1;
  std::string RightContent;
  std::string WrongContent;
  std::string Reward;  // "id,num|id,num"

  const std::vector<ItemVO>& getReward() const;

  YELVO_RECORD(INPCStoryAnswerVO, ID, Question, Answer1, Answer2, Answer3, RightAnswer, RightContent, WrongContent,
               Reward)

 private:
  mutable std::vector<ItemVO> _reward;
};
