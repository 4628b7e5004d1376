#pragma once
// The dialogue sub-view of the NPC story pop-up: plays the lines of the NPC's next stage one reply at a
// time, then pays the last line's reward, records the stage as finished and hands back to the pop-up.
#include <memory>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "sceneevents/INPCStoryDialogueVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class NPCStoryViewLogic;

class NPCStoryDialogueViewLogicData : public Orv::ViewData {
 public:
  std::vector<INPCStoryDialogueVO> dailogueVOList;
  int characterID = 1;
  engine::Action closeCall;
  engine::Handle<NPCStoryViewLogic> storyViewLogic;
};

class NPCStoryDialogueViewLogic : public Orv::BaseViewLogic {
 public:
  // The pop-up's top-bar items; not pushed by the sub-view.
  static const std::vector<TopUIInfoType>& TopSub;
  std::shared_ptr<NPCStoryDialogueViewLogicData> Data;
  std::vector<INPCStoryDialogueVO> singDialogList;
  int singDialogIndex = 0;
  engine::Handle<engine::Transform> _RewardNode;
  engine::Handle<engine::Text> lbName;
  engine::Handle<engine::Image> spNpc;
  engine::Handle<engine::Text> dialogStr;
  std::vector<engine::Handle<engine::GameObject>> btnAnswerList;
  std::vector<engine::Handle<engine::Text>> lbBtnAnswerList;

  void PreData(std::shared_ptr<NPCStoryDialogueViewLogicData> data) { viewData = std::move(data); }
  void OnEnter() override;
  void OnExit() override;
  void InitData();
  void UpdateSingleDialogView();
  void OnClickNext(int chooseIndex);
  void _Event(int chooseIndex);
  void _GiveReward();
  void _CloseView();
  void OnClickClose();
  void InitNpc();
  void InitView() { UpdateSingleDialogView(); }

  YELVO_FIELDS(NPCStoryDialogueViewLogic, Orv::BaseViewLogic, _RewardNode, lbName, spNpc, dialogStr, btnAnswerList,
               lbBtnAnswerList)
};
