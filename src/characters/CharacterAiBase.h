#pragma once
// The base component of the AIs that drive a character on its object: which kind it is and the state of
// the story AI. CharacterBase finds it to stop, resume and remove the AI.
#include <cstdint>

#include "characters/CharacterActionVo.h"
#include "engine/scene/Component.h"

enum class ChaAiState : int32_t { Stop = 0, Await = 1, Move = 2, Action = 3 };

class CharacterAiBase : public engine::Component {
 public:
  CharacterAiType ChaAiType = CharacterAiType::Story;
  ChaAiState mState = ChaAiState::Stop;
  // Runs when the component is destroyed.
  virtual void OnBeforeDestroy() {}

  YELVO_NO_FIELDS(CharacterAiBase, engine::Component)

 protected:
  void OnDestroy() override { OnBeforeDestroy(); }
};
