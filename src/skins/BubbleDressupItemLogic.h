#pragma once
// The dress-up bubble over a character. For now it keeps its data, state and point; its look and the
// dress-up flow come with the dress-up.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

class INPCEmploySlotVO;

enum class BubbleDressup_State : int32_t { NONE = 0, DEFAULT = 1, DRESSUP = 2 };

class BubbleDressupItemData {
 public:
  int32_t ChaID = 0;
  std::function<void()> DressCallBack;
  const INPCEmploySlotVO* NpcEmploySlotVO = nullptr;  // the staff slot row, when the character has one
  BubbleDressup_State state = BubbleDressup_State::NONE;
};

class BubbleDressupItemLogic : public engine::Component {
 public:
  BubbleDressupItemData data;
  BubbleDressup_State State = BubbleDressup_State::NONE;
  int32_t pointId = 0;

  void SetData(const BubbleDressupItemData& _data) { data = _data; }
  // Nothing when the state is unchanged.
  void SetState(BubbleDressup_State state) {
    if (state != State) State = state;
  }

  YELVO_NO_FIELDS(BubbleDressupItemLogic, engine::Component)
};
