#pragma once
// The dress-up bubble over a character that can change clothes (layout "BubbleDressupItem"), taken from
// the bubble layer's dress-up pool by the character's bubble anchor. For now it keeps its data, state and
// point and shows its state: the clothes icon while the character may be dressed (DEFAULT), the hanger
// while it stands for dressing (DRESSUP), nothing otherwise. The dress-up flow comes with the dress-up.
#include <cstdint>
#include <functional>

#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class INPCEmploySlotVO;

enum class BubbleDressup_State : int32_t { NONE = 0, DEFAULT = 1, DRESSUP = 2 };

class BubbleDressupItemData : public Orv::ViewData {
 public:
  int32_t ChaID = 0;
  std::function<void()> DressCallBack;
  const INPCEmploySlotVO* NpcEmploySlotVO = nullptr;  // the staff slot row, when the character has one
  BubbleDressup_State state = BubbleDressup_State::NONE;
};

class BubbleDressupItemLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Skins/BubbleDressupItem")

  engine::Handle<engine::GameObject> yifuIcon, yiJiaIcon;  // clothes icon, hanger icon
  BubbleDressupItemData data;
  BubbleDressup_State State = BubbleDressup_State::NONE;
  int32_t pointId = 0;

  // Takes the data it was opened with.
  void OnEnter() override;
  void SetData(const BubbleDressupItemData& _data);
  // Nothing when the state is unchanged.
  void SetState(BubbleDressup_State state);

  YELVO_FIELDS(BubbleDressupItemLogic, Orv::BaseViewLogic, yifuIcon, yiJiaIcon)

 private:
  void ShowState();
};
