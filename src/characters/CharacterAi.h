#pragma once
// The story characters' patrol AI, attached by CharacterBase::AddAI for the kind Story. For now it keeps
// the AI asset's record and its state and notes its calls in Orv::CallTrace ("CharacterAi.Init 89 True",
// "CharacterAi.Move 89", "CharacterAi.InitPointInfo 89"); the patrol itself grows here.
#include "characters/CharacterAiBase.h"

class CharacterAi : public CharacterAiBase {
 public:
  CharacterActionVo vo;
  bool isPlayWelcome = false;

  void Init(const CharacterActionVo& vo, bool isPlayWelcome);
  // Starts (or resumes) walking the points.
  void Move();
  void InitPointInfo();

  YELVO_NO_FIELDS(CharacterAi, CharacterAiBase)
};
