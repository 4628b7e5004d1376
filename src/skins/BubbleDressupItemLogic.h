#pragma once
// The dress-up bubble over a character that can change clothes (layout "BubbleDressupItem"), taken from
// the bubble layer's dress-up pool by the character's bubble anchor. It shows the hanger (DEFAULT), the
// clothes icon with its turning arrow (DRESSUP) or nothing (NONE); a tap in DEFAULT opens it to DRESSUP,
// a tap in DRESSUP opens the dress-up screen. An untouched DRESSUP falls back after DressUpDuration
// seconds unless a guide plays; town tasks, story tasks and cut-scenes hide it.
#include <cstdint>
#include <functional>

#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class INPCEmploySlotVO;

enum class BubbleDressup_State : int32_t { NONE = 0, DEFAULT = 1, DRESSUP = 2 };

class BubbleDressupItemData : public Orv::ViewData {
 public:
  const INPCEmploySlotVO* NpcEmploySlotVO = nullptr;  // the staff slot row, when the character has one
  std::function<void()> DressCallBack;               // run before the dress-up screen opens
  BubbleDressup_State state = BubbleDressup_State::DEFAULT;
  int32_t ChaID = 0;
};

class BubbleDressupItemLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Skins/BubbleDressupItem")

  engine::Handle<engine::GameObject> yiJiaIcon, yifuIcon, qiehuanIcon;  // hanger, clothes, turning arrow
  BubbleDressupItemData Data;
  BubbleDressup_State State = BubbleDressup_State::NONE;
  int32_t DressUpDuration = 7;
  int32_t _pointID = 0;  // the way point the character's restaurant AI stood on

  void OnEnter() override;
  void SetData(const BubbleDressupItemData& data);
  // Nothing when the state is unchanged.
  void SetState(BubbleDressup_State state);
  BubbleDressup_State GetState() const { return State; }
  // Takes the current way point of the character's restaurant AI, when it has one.
  void SetCharacterPointID(int32_t chaId);
  // The bubble's tap.
  void OnDressup();

  YELVO_FIELDS(BubbleDressupItemLogic, Orv::BaseViewLogic, yiJiaIcon, yifuIcon, qiehuanIcon, DressUpDuration)

 protected:
  void Update() override;

 private:
  void ShowState();
  void PopIn(engine::GameObject& icon);
  void OnEndStory(int tag, const engine::EventData& data);
  // The one-shot fall-back to the hanger of an open bubble left untouched, on the scheduler.
  Orv::ScheduleAction FallbackAction();
  void CancelTimer();

  bool listening_ = false;
};
